// KIRO_3 as a menu program: main-menu item 7 served in place by the tertiary lunar return job,
// the pair of the return charts exported (codes 8 and 9), and the GRAPHIC prompt naming PLOTAR.
#pragma once

#include "desk/main_menu.h"
#include "platform/machine.h"
#include "programs/tertiary_lunar_return/tert_returns.h"

namespace kiro::tertiary_lunar_return {

inline constexpr int kOwnItem = 7;

// The program around the job; it keeps a reference to `tert`.
MenuProgram menu_program(TertiaryLunarReturnState& tert);

// The program from its start: the desk's start-up, the load and the job, then the main menu.
[[noreturn]] void entry(pc::Machine& machine);

}  // namespace kiro::tertiary_lunar_return
