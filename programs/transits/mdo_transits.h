// Main-menu item 6 of KIRO_5: the mundane (MDO) transits. The points 1 to 12 of the current
// and of the prenatal chart with their right ascension, declination and mundane position, the
// mundane aspects 0, 90 and 180 to the base chart, and a correction of the RAMC of the chart
// shown.
#pragma once

#include "desk/desk_state.h"
#include "platform/machine.h"
#include "programs/transits/state.h"

namespace kiro::transits {

// The MDO screen of chart k (2 or 3) under the header: the caption with the RAMC display, the
// twelve points, and the mundane aspects found with the orb, at most 14.
void show_mdo_screen(pc::Machine& machine, DeskState& state, TransitsState& tables, int k);

// mdo_transit_menu: the bar on row 24 under the MDO screen of chart k: HARDCOPY [PrtSc],
// PRENATAL unless k is 3, Correction RAMC, MENU unless k is 2. C sets view_mode 3, P sets
// prenatal_requested, M sets view_mode 0; every key works whether or not its label shows.
void mdo_transit_menu(pc::Machine& machine, DeskState& state, int k);

// correct_ramc_input: "delta RAMC (curr.) = " or "(pren.) = " on row 22; the correction typed
// as packed D.MMSS of either sign moves the RAMC in radians of chart k from its computed RAMC,
// its "corr. RAMC : " text is made, its bodies' speculum and quadrants are made again, and the
// RAMC text moves six columns to the left.
void correct_ramc_input(pc::Machine& machine, DeskState& state, TransitsState& tables, int k);

// mdo_transits_run: item 6 from the current chart's screen until M.
void mdo_transits_run(pc::Machine& machine, DeskState& state, TransitsState& tables);

}  // namespace kiro::transits
