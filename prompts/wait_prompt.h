// The prompt on row 24 that holds a screen until the user presses a key: " proceed with
// "RETURN" " after 40 blanks. The lunar returns erase the row behind it; the solar-return and
// dual-test programs clear the screen.
#pragma once

#include <string>

#include "platform/machine.h"

namespace kiro::prompts {

enum class AfterPrompt { EraseRow, ClearScreen };

// Shows the prompt, waits for any key (extended keys too), then erases it as asked.
void wait_for_return(pc::Machine& machine, AfterPrompt after);

// A return search that did not find its instant even from a second bracket: on row 23 what
// was sought ("curr. RETURN") and that its last estimate is shown instead, in the prompt
// colours, held by the prompt until a key is pressed; then both rows are erased.
void hold_unfound_return(pc::Machine& machine, const std::string& what);

}  // namespace kiro::prompts
