// The charts of KIRO_7M: the radix, the epoch or both read once from their chart files, their
// planets read from the planet files or computed and written there, then the equatorial
// positions and the speculum of each. The progress form of the ephemeris driver is also the
// one of the directions-to-a-date program.
#pragma once

#include <functional>

#include "desk/desk_state.h"
#include "engine/chart_frame.h"
#include "engine/planets.h"
#include "platform/machine.h"
#include "programs/dual_test/state.h"

namespace kiro::kiro7m {

// The ephemeris driver's progress: "WORKING PLANETS" at row 3, column 16, the chart's title at
// row 3, column 13K + 51, the body names from row 5 in columns 13K + 50 and 13K + 55.
PlanetForm kiro7m_planet_form();

// The speculum of chart K (the chart-index cell), which also gives the cusps their poles and
// oblique ascensions; the mundane positions are not used.
void chart_speculum(Kiro7mState& s);

// How a program's form of the planet-file reader differs.
struct PlanetFileReading {
  // The frame cast again after the file (the directions-to-a-date program reads without).
  bool cast_frame = true;
  // The program's speculum of the chart in the chart-index cell.
  std::function<void(DeskState&)> speculum;
};

// The planet file of chart k (read_pl_radix, read_pl_epoch) into the chart, then, by the form,
// its frame, its equatorial positions and its speculum.
void read_planet_positions(pc::Machine& machine, DeskState& desk, int k,
                           const PlanetFileReading& form);

// The planets of the charts taking part computed (the screen cleared first, each chart's
// frame cast again) and written to their planet files, which sets positions_stored to 1 in
// memory; then the equatorial positions and the speculum of each.
void compute_natal_planets(pc::Machine& machine, Kiro7mState& s);
// The same for a program with its own state: the frame that each chart's is cast again with,
// and the program's speculum of the chart in the chart-index cell. The cell is left at the
// header chart of `charts`.
void compute_natal_planets(pc::Machine& machine, DeskState& desk, const kiro8::NatalCharts& charts,
                           const FrameForm& frame, const std::function<void(DeskState&)>& speculum);

// The chart files, the first time only (selector 9 both, otherwise the one chart), then the
// planets: read from the planet files when the hand-over record says they are stored (the
// positions-read flag is then 1), otherwise computed. The chart-index cell is left at K0.
void load_chart_data(pc::Machine& machine, Kiro7mState& s);

}  // namespace kiro::kiro7m
