/*
 * Loads or computes the base chart's planets, notes in the tables which of the two happened, and
 * fills the speculum from them.
 */
#include "programs/transits/base_chart.h"

#include "desk/chart_files.h"
#include "transit_aspects/mundane.h"
#include "transit_aspects/transit_planets.h"

namespace kiro::transits {

using namespace transit_aspects;

void load_base_planets(pc::Machine& machine, DeskState& state, TransitsState& tables) {
  const bool computed = kiro::load_or_compute_planets(
      machine, state, [](pc::Machine& m, DeskState& s) { compute_planets(m, s); });
  tables.computed_at_load = computed ? 1 : 0;
  // speculum_compute_bodies is given no chart index, so K is set first.
  state.chart.K = state.base_chart;
  speculum_compute_bodies(state.chart, tables.speculum);
}

}  // namespace kiro::transits
