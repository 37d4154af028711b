// " PLEASE WAIT " in 14 on 4, which stays on the screen while a search or a computation runs.
#pragma once

#include "platform/screen.h"

namespace kiro::prompts {

// Where the note stands in most programs.
inline constexpr int kPleaseWaitRow = 8;
inline constexpr int kPleaseWaitColumn = 34;

// The note at `row`, `column` with the cursor hidden; the colours back to 7 on 0 afterwards.
void show_please_wait(pc::Screen& screen, int row, int column = kPleaseWaitColumn);
// The note alone on a cleared screen.
void show_please_wait_screen(pc::Screen& screen, int row, int column = kPleaseWaitColumn);

}  // namespace kiro::prompts
