// The result key bar of the directions and transit programs, and the orb it asks before the
// aspects are searched.
#pragma once

#include <functional>
#include <string>

#include "desk/desk_state.h"
#include "platform/machine.h"

namespace kiro::results {

struct Orb {
  double minutes = 0;  // as typed
  double degrees = 0;
};

// How a program's form of the result key bar differs: the last label and the key that leaves
// the bar, the blanks drawn after that label, and the orb question that A runs.
struct ResultMenuForm {
  std::string leave_label = " MENU ---> M ";
  char leave_key = 'M';
  std::string after_leave;
  // Empty: input_orb_minutes into the orb given to the bar.
  std::function<void()> ask_orb;
};

// The result key bar on row 24, drawn over what the screen shows: POSITIONS unless the mode is
// the page, ASPECTS unless it is the aspect list, then the form's leave label (MENU in KIRO_1).
// P, A (which then asks for the orb) and the leave key (M) set the mode, whether or not they
// are offered.
void directions_result_menu(pc::Machine& machine, DeskState& state, Orb& orb,
                            const ResultMenuForm& form = {});

// "ORBIS IN MINUTES (') of ARC = ", asked again until a number other than 0 is typed; then
// " PLEASE WAIT ", which stays while the search runs. A negative orb finds nothing.
void input_orb_minutes(pc::Machine& machine, Orb& orb);

}  // namespace kiro::results
