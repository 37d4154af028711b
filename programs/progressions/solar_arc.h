// The solar arc in right ascension: the house frame of the progressed charts moved from the
// base chart's RAMC by the Sun's progress in right ascension, forward for the PRO chart and
// backward for the RE chart.
#pragma once

#include "engine/chart_state.h"

namespace kiro::progressions {

// For chart 2 (dir +1) and chart 3 (dir -1): arc = (RA of its Sun - RA of the base chart's
// Sun) × dir, brought into [0, 360); RAMC = RAMC(base) + dir × arc in [0, 360); the cusps 13 to
// 18 from that RAMC; the Part of Fortune again from the new ascendant. The planets, their right
// ascensions and declinations stay those of the progressed instants. Leaves the chart-index
// cell at 3.
void solar_arc_mc(ChartState& chart, int base);

}  // namespace kiro::progressions
