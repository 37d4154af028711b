// Main-menu item 5 of KIRO_5: the current and prenatal transits. The positions of chart 2 and
// then of chart 3, and the aspects that a point of either makes with a point of the base chart,
// between the result key bar P / A / M.
#pragma once

#include "desk/desk_state.h"
#include "platform/machine.h"
#include "programs/transits/state.h"

namespace kiro::transits {

// transit_result_menu, the transits' own form of the result key bar (directions_result_menu):
// after "M" as the last key it sets view_mode 0 and draws nothing. Otherwise, on row 24 from
// column 11 over what the screen shows: POSITIONS unless view_mode is 1 (then eleven blanks),
// ASPECTS unless it is 2, MENU; P sets view_mode 1, A sets 2 and asks for the orb (the moving
// rows filled for item 5 only), M sets 0.
void transit_result_menu(pc::Machine& machine, DeskState& state, TransitsState& tables);

// The positions of chart 2 and, after P in its key bar, of chart 3, each under the header with
// its RAMC at column 60 and the key bar HARDCOPY / ASPECTS / PRENATAL / MENU. A asks for the orb
// and leaves view_mode 2, M or C leave 0; after chart 3 view_mode stays 1.
void show_transit_positions(pc::Machine& machine, DeskState& state, TransitsState& tables);

// The aspect view in the transits' form: chart 2 ("curr") and chart 3 ("pren") with the degree
// mark, "TRANSITS/PRENATAL" and the prenatal labels, under KIRO_5's header from row 1 with the
// list window of rows 8 to 22.
void show_transit_aspects(pc::Machine& machine, DeskState& state, TransitsState& tables);

// transits_run: item 5 from its result bar until the user goes back to the main menu (the
// charts set up first when a new event came in).
void transits_run(pc::Machine& machine, DeskState& state, TransitsState& tables);

}  // namespace kiro::transits
