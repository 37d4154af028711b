/*
 * Brings the charts of the run into memory with their planets and speculums, and reuses what an
 * earlier call has loaded. Both ways of getting the planets finish each chart with the same
 * speculum callback.
 */
#include "programs/dual_test/charts.h"

#include "radix_epoch/natal_charts.h"

namespace kiro::dual_test {

using namespace radix_epoch;
using namespace results;

void chart_speculum(DualTestState& s) {
  speculum_compute_chart(s.desk.chart, s.speculum);
}

void load_chart_data(pc::Machine& machine, DualTestState& s) {
  DeskState& desk = s.desk;
  // A repeated call keeps the records in memory, including a birth time changed for trial, and
  // renews only the planets.
  if (!s.charts_loaded) {
    radix_epoch::load_chart_data(machine.files(), desk, s.charts);
    s.charts_loaded = true;
  }
  machine.screen().color(7, 0);
  ChartState& chart = desk.chart;
  const int first = s.charts.first(), last = s.charts.last();
  if (desk.menu.positions_stored != 0) {
    const PlanetFileReading reading{.speculum = [&s](DeskState&) { chart_speculum(s); }};
    for (int k = first; k <= last; ++k) read_planet_positions(machine, desk, k, reading);
    s.positions_read = 1;
  } else {
    compute_natal_planets(machine, s);
  }
  chart.K = s.K0();
}

void compute_natal_planets(pc::Machine& machine, DualTestState& s) {
  compute_natal_planets(machine, s.desk, s.charts, kNatalFrame,
                        [&s](DeskState&) { chart_speculum(s); });
}

}  // namespace kiro::dual_test
