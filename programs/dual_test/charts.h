// The charts of KIRO_7M: the radix, the epoch or both read once from their chart files, their
// planets read from the planet files or computed and written there, then the equatorial
// positions and the speculum of each.
#pragma once

#include "desk/desk_state.h"
#include "engine/chart_frame.h"
#include "engine/planets.h"
#include "platform/machine.h"
#include "programs/dual_test/state.h"
#include "radix_epoch/natal_planets.h"

namespace kiro::dual_test {

// The speculum of chart K (the chart-index cell), which also gives the cusps their poles and
// oblique ascensions; the mundane positions are not used.
void chart_speculum(DualTestState& s);

// The planets of the charts taking part computed (the screen cleared first, each chart's
// frame cast again) and written to their planet files, which sets positions_stored to 1 in
// memory; then the equatorial positions and the speculum of each.
void compute_natal_planets(pc::Machine& machine, DualTestState& s);

// The chart files, the first time only (selector 9 both, otherwise the one chart), then the
// planets: read from the planet files when the hand-over record says they are stored (the
// positions-read flag is then 1), otherwise computed. The chart-index cell is left at K0.
void load_chart_data(pc::Machine& machine, DualTestState& s);

}  // namespace kiro::dual_test
