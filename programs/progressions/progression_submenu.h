// Main-menu item 4: the sub-menu of the progression keys with the PRO and RE instants of each,
// and after a key the progressed charts with the result bar P / A / C, their positions, their
// aspects to the base chart, and the change bar X / M.
#pragma once

#include "desk/desk_state.h"
#include "platform/machine.h"
#include "platform/screen.h"
#include "programs/progressions/state.h"

namespace kiro::progressions {

// The entry of the sub-menu: the progressed instants of the event (chart 2's date and UT) from
// the birth instant of the base chart, and the header texts: the event's kind as the title, the
// event labels on the left, the base chart's LONG and LAT displays on the right.
void start_progressions(DeskState& state, ProgressionsState& tables);

// The sub-menu screen: the header from row 5 with "SUB-MENU" (view_mode 1, no aspects
// caption), the PRO and RE dates and times of the four keys on rows 12 to 15, and the key bar
// on row 18.
void show_submenu_screen(pc::Screen& screen, DeskState& state, const ProgressionTable& table);

// One key of the sub-menu bar, read until B, S, 1, 2 or M comes: the selection u of the key,
// or kSubMenuLeft for M.
short read_submenu_key(pc::Machine& machine);

// directions_result_menu, KIRO_4 form: POSITIONS, ASPECTS and " CONTINUE ---> C " on row 24;
// A asks the orb and puts charts 2 and 3 into the moving rows, C sets view_mode 0.
void progression_result_menu(pc::Machine& machine, DeskState& state, ProgressionsState& tables);

// The positions of the PRO chart and, after P in its key bar, of the RE chart, each with its
// RAMC at column 60 and the base chart's place, LONG and LAT beside it. Leaves view_mode 0 (M or
// C), 2 (A, the orb asked) or 1 (after the RE chart).
void show_progressed_positions(pc::Machine& machine, DeskState& state, ProgressionsState& tables);

// The aspect view in the progressions' form: chart 2 (" pro") and chart 3 ("  re") with blank
// marks, the key's "Aspects" title and the PRO and RE dates, under the header from row 2 with
// the list window of rows 9 to 23 (Esc ends the program).
void show_progressed_aspects(pc::Machine& machine, DeskState& state, ProgressionsState& tables);

// The change bar on row 24: X exports the pair of the key shown and gives true (the sub-menu
// follows); M sets view_mode 0 and gives false (the main menu follows).
bool change_bar(pc::Machine& machine, DeskState& state, ProgressionsState& tables);

// progression_submenu, KIRO_4's job: the progressed instants of the event, then the sub-menu
// and the views of the keys chosen until M in the sub-menu (no pair for the export) or in the
// change bar (the pair of the key shown stays for the export).
void progression_submenu(pc::Machine& machine, DeskState& state, ProgressionsState& tables);

}  // namespace kiro::progressions
