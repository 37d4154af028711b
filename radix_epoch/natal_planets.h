// The planets of the natal charts of the dual test and the directions-to-a-date program: read
// from the planet files or computed and written there, then their equatorial positions and the
// program's speculum of each.
#pragma once

#include <functional>

#include "desk/desk_state.h"
#include "engine/chart_frame.h"
#include "engine/planets.h"
#include "platform/machine.h"
#include "radix_epoch/natal_charts.h"

namespace kiro::radix_epoch {

// KIRO_7M's progress of the ephemeris driver, which the directions-to-a-date program shares:
// "WORKING PLANETS" at row 3, column 16, the chart's title at row 3, column 13K + 51, the body
// names from row 5 in columns 13K + 50 and 13K + 55.
PlanetForm right_column_planet_form();

// How a program's form of the planet-file reader differs.
struct PlanetFileReading {
  // The frame cast again after the file (the directions-to-a-date program reads without).
  bool cast_frame = true;
  // The program's speculum of the chart in the chart-index cell.
  std::function<void(DeskState&)> speculum;
};

// The planet file of chart k (read_pl_radix, read_pl_epoch) into the chart, then, by the form,
// its frame, its equatorial positions (which must be finite) and its speculum.
void read_planet_positions(pc::Machine& machine, DeskState& desk, int k,
                           const PlanetFileReading& form);

// The planets of the charts taking part computed (the screen cleared first, each chart's
// frame cast again with `frame`) and written to their planet files, which sets
// positions_stored to 1 in memory; then the equatorial positions (which must be finite) and
// `speculum` of each. The chart-index cell is left at the header chart of `charts`.
void compute_natal_planets(pc::Machine& machine, DeskState& desk, const NatalCharts& charts,
                           const FrameForm& frame, const std::function<void(DeskState&)>& speculum);

}  // namespace kiro::radix_epoch
