/*
 * Turns the selector into a range of chart indexes and fills those charts in two stages.
 * load_chart_data comes first, with the texts, place, time and frame; load_natal_planets reads
 * none of these itself and relies on them. Both stages tell the engine which chart is meant
 * through the shared index chart.K.
 */
#include "radix_epoch/natal_charts.h"

#include "engine/angles.h"

namespace kiro::radix_epoch {
namespace {

void read_natal_chart(const pc::Files& files, DeskState& state, int k, const FrameForm& frame) {
  chart_place_setup(state, k, read_chart_data_record(files, chart_file_name(k)), frame);
}

}  // namespace

NatalCharts natal_charts(double selector) {
  if (selector >= kSelectorBoth) return {true, kChartRadix};
  // Selector 8 gives 1, the epoch; 7 gives 0 and 3 gives -4, both taken as the radix. The
  // difference is rounded first, so 8.7 gives 2 and also means the radix.
  return {false, static_cast<short>(CINT(selector - kSelectorRadix) == kChartEpoch ? kChartEpoch
                                                                                   : kChartRadix)};
}

void chart_place_setup(DeskState& state, int k, const ChartDataRecord& data,
                       const FrameForm& frame) {
  set_chart_data(state.chart, state.names, k, data);
  // chart_set_time gets no chart number, so K must name the chart before the call.
  state.chart.K = static_cast<short>(k);
  chart_set_time(state.chart, state.names, frame);
  check_chart_instant(state.chart, k);
}

void read_radix_seq(const pc::Files& files, DeskState& state, const FrameForm& frame) {
  read_natal_chart(files, state, kChartRadix, frame);
}

void read_epoch_seq(const pc::Files& files, DeskState& state, const FrameForm& frame) {
  read_natal_chart(files, state, kChartEpoch, frame);
}

void load_chart_data(const pc::Files& files, DeskState& state, const NatalCharts& charts,
                     const FrameForm& frame) {
  for (int k = charts.first(); k <= charts.last(); ++k) read_natal_chart(files, state, k, frame);
  state.base_chart = charts.header();
}

// Columns move 13 to the right per chart index: the title stands at 30 for the radix and 43 for
// the epoch, side by side.
PlanetForm natal_planet_form() {
  PlanetForm form;
  form.progress = {.header_row = 3,
                   .header_column = 10,
                   .title_row = 3,
                   .title = {13, 30, true},
                   .name_row_base = 4,
                   .names = {13, 28, true}};
  form.timing = kSolarSampleTiming;
  form.clear_after = false;
  return form;
}

void load_natal_planets(pc::Machine& machine, DeskState& state, const NatalCharts& charts) {
  ChartState& chart = state.chart;
  const EngineIo io{machine.screen(), machine.files(), state.names};
  if (state.menu.positions_stored != 0) {
    // K itself is the loop variable because read_planet_file is given no other chart number.
    for (chart.K = static_cast<short>(charts.first()); chart.K <= charts.last(); ++chart.K) {
      // A file cut short is an error here, not a chart of zeros.
      read_planet_file(chart, io, ShortPlanetFile::Fails);
    }
  } else {
    machine.screen().clear();
    // The selector is rebuilt from the charts, so the driver sees only 7, 8 or 9, whatever value
    // was handed over.
    compute_planets(chart, state.ephemeris, io,
                    charts.both ? kSelectorBoth : kSelectorRadix + charts.chart,
                    state.menu.positions_stored, natal_planet_form());
  }
  // Starts K afresh, since the steps above may have moved it. It ends one past the last chart, 1
  // after the radix alone and 2 otherwise, so later code must set K itself.
  for (chart.K = static_cast<short>(charts.first()); chart.K <= charts.last(); ++chart.K) {
    chart_equatorial(chart);
    check_chart_positions(chart, chart.K);
  }
}

}  // namespace kiro::radix_epoch
