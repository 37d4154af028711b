// KIRO_4 ("KIRO_4.EXE"), the menu program of main-menu item 4: the secondary and tertiary
// directions (progressions) of the base chart to the event date. Its job, the progression
// sub-menu, runs after every load; its forms of the desk's steps make up its MenuProgram.
#pragma once

#include "desk/desk_state.h"
#include "desk/main_menu.h"
#include "platform/machine.h"
#include "programs/progressions/state.h"

namespace kiro::progressions {

// The main-menu item that KIRO_4 serves itself.
inline constexpr int kProgressionsItem = 4;

// The whole program around the desk's main menu; `tables` lives as long as the program. Before
// every export step the base chart's planets are brought in when the sub-menu was left without
// a key, so that "D:HAUS0.IPH" never carries the planets unset.
MenuProgram menu_program(ProgressionsState& tables);

// The program's entry: the colours 7 on 0, then the menu program.
void entry(pc::Machine& machine);

}  // namespace kiro::progressions
