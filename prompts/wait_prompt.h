// The prompt on row 24 that holds a screen until the user presses a key: " proceed with
// "RETURN" " after 40 blanks. The lunar returns erase the row behind it; the solar-return and
// dual-test programs clear the screen.
#pragma once

#include "platform/machine.h"

namespace kiro::prompts {

enum class AfterPrompt { EraseRow, ClearScreen };

// Shows the prompt, waits for any key (extended keys too), then erases it as asked.
void wait_for_return(pc::Machine& machine, AfterPrompt after);

}  // namespace kiro::prompts
