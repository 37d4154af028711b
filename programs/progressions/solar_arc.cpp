#include "programs/progressions/solar_arc.h"

#include "engine/angles.h"
#include "engine/chart_frame.h"
#include "engine/units.h"

namespace kiro::progressions {

void solar_arc_mc(ChartState& chart, int base) {
  PositionTable& p = chart.positions;
  const double base_ramc = chart.record(base).ramc;
  for (int k = kChartEvent; k <= kChartPrenatal; ++k) {
    const double dir = k == kChartEvent ? 1 : -1;
    // The Sun's arc, each chart in its own direction.
    double arc = (p.RA(k, kPointSun) - p.RA(base, kPointSun)) * dir;
    if (arc < 0) arc = arc + kFullTurn;
    arc = fn_norm_deg(arc);
    chart.record(k).ramc = fn_norm_deg(base_ramc + dir * arc);
    chart.K = static_cast<short>(k);
    house_cusps_from_ramc(chart);
    // Part of Fortune: the moved ascendant plus the Moon minus the Sun.
    p.LON(k, kPointFortune) =
        fn_norm_deg(p.LON(k, kPointAsc) + p.LON(k, kPointMoon) - p.LON(k, kPointSun));
  }
}

}  // namespace kiro::progressions
