#include "transit_aspects/transit_planets.h"

#include "desk/chart_files.h"

namespace kiro::transit_aspects {
namespace {

constexpr short kItemOwnColumns = 5;  // below this item a base chart's title follows the chart
constexpr ColumnRule kTitleByChart{13, 51, true};
constexpr int kDerivedTitleRow = 4;  // between the header row and the first body's row

}  // namespace

PlanetForm transit_planet_form(const DeskState& state, const TransitPlanetOptions& options) {
  PlanetForm form;
  form.timing = options.timing;
  form.derived_ready_value = options.derived_ready;
  // The rule by chart would put the derived charts' titles at columns 77 and 90, beyond their
  // body names and the screen; they keep the columns above their names, one row lower, so that
  // the base chart's title at columns 51 and 64 stays readable beside them.
  if (state.menu.item < kItemOwnColumns) {
    if (state.chart.K < kChartEvent) {
      form.progress.title = kTitleByChart;
    } else {
      form.progress.title_row = kDerivedTitleRow;
    }
  }
  return form;
}

void compute_planets(pc::Machine& machine, DeskState& state, const TransitPlanetOptions& options) {
  const EngineIo io{machine.screen(), machine.files(), state.names};
  // The menu programs work on one base chart: "both" (9) computes the radix, as it loads it.
  kiro::compute_planets(state.chart, state.ephemeris, io, kSelectorRadix + state.base_chart,
                        state.menu.positions_stored, transit_planet_form(state, options));
}

}  // namespace kiro::transit_aspects
