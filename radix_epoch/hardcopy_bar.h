// The HARDCOPY/CONTINUE bar under the positions of a natal chart, which the dual test and the
// directions-to-a-date program show alike.
#pragma once

#include <functional>

#include "platform/machine.h"

namespace kiro::radix_epoch {

// What the HARDCOPY/CONTINUE bar does after a key.
struct HardcopyContinueForm {
  // H returns after printing (the dual test), or keeps the bar (the directions to a date).
  bool return_after_print = true;
  // Any key without a meaning draws the labels again; otherwise the bar stays blanked.
  bool redraw_after_key = false;
};

// positions_hardcopy_continue: " HARDCOPY ---> H " and " CONTINUE ---> C " on row 24 from
// column 27, the row blanked from column 7 after every key; C returns, H prints.
void positions_hardcopy_continue(pc::Machine& machine, const std::function<void()>& print,
                                 const HardcopyContinueForm& form = {});

}  // namespace kiro::radix_epoch
