#include "radix_epoch/natal_planets.h"

#include "engine/usable_numbers.h"

namespace kiro::radix_epoch {
namespace {

// The chart's title above its two columns of body names.
constexpr ColumnRule kTitleByChart{13, 51, true};
constexpr ColumnRule kNamesByChart{13, 50, true};

// The selector of the charts taking part, as the ephemeris driver reads it.
double selector_of(const NatalCharts& charts) {
  return charts.both ? kSelectorBoth : kSelectorRadix + charts.chart;
}

}  // namespace

PlanetForm right_column_planet_form() {
  PlanetForm form;
  form.progress.title = kTitleByChart;
  form.progress.names = kNamesByChart;
  return form;
}

void read_planet_positions(pc::Machine& machine, DeskState& desk, int k,
                           const PlanetFileReading& form) {
  ChartState& chart = desk.chart;
  chart.K = static_cast<short>(k);
  read_planet_file(chart, EngineIo{machine.screen(), machine.files(), desk.names});
  if (form.cast_frame) chart_frame(chart, desk.names, kNatalFrame);
  chart_equatorial(chart);
  check_chart_positions(chart, k);
  if (form.speculum) form.speculum(desk);
}

void compute_natal_planets(pc::Machine& machine, DeskState& desk, const NatalCharts& charts,
                           const FrameForm& frame,
                           const std::function<void(DeskState&)>& speculum) {
  ChartState& chart = desk.chart;
  const int first = charts.first(), last = charts.last();
  machine.screen().clear();
  for (chart.K = static_cast<short>(first); chart.K <= last; ++chart.K) {
    chart_set_time(chart, desk.names, frame);
  }
  // A chart index above the epoch would make the driver compute derived charts.
  chart.K = charts.header();
  const EngineIo io{machine.screen(), machine.files(), desk.names};
  compute_planets(chart, desk.ephemeris, io, selector_of(charts), desk.menu.positions_stored,
                  right_column_planet_form());
  for (chart.K = static_cast<short>(first); chart.K <= last; ++chart.K) {
    chart_equatorial(chart);
    check_chart_positions(chart, chart.K);
    speculum(desk);
  }
  chart.K = charts.header();
}

}  // namespace kiro::radix_epoch
