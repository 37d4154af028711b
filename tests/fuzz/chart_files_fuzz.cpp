// The chart files (RADIX.SEQ) and the event file (EVENT.SEQ) from any bytes: read, turned into
// a chart's numbers and display texts, and the event written back reads as it was read. A
// radix either is refused with the error report naming its file and a field of its instant, or
// its frame and planets are finite numbers.
#include <cstdint>
#include <string>

#include "desk/chart_files.h"
#include "desk/startup.h"
#include "engine/planets.h"
#include "tests/fuzz/fuzz_support.h"

using fuzz_support::require;

namespace {

void check_radix_chart(kiro::DeskState& state, const pc::Files& files) {
  kiro::ChartState& chart = state.chart;
  chart.K = kiro::kChartRadix;
  kiro::chart_set_time(chart, state.names);
  try {
    kiro::check_chart_instant(chart, kiro::kChartRadix);
  } catch (const pc::Failure& f) {
    const std::string report = f.what();
    require(report.rfind("not a usable number: D:RADIX.SEQ ", 0) == 0,
            "a radix refused names its file");
    return;
  }
  pc::Screen screen;
  kiro::read_fundamental_args(state.ephemeris.args);
  kiro::compute_planets_for_chart(chart, state.ephemeris, {screen, files, state.names});
  kiro::chart_equatorial(chart);
  try {
    kiro::check_chart_positions(chart, kiro::kChartRadix);
  } catch (const pc::Failure&) {
    require(false, "the positions of a radix that is not refused are finite");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto& f = fuzz_support::folders();
  const pc::Files files = f.files();
  const std::string bytes = fuzz_support::text_of(data, size);
  f.write(kiro::kRadixFile, bytes);
  f.write(kiro::kEventFile, bytes);

  kiro::DeskState state;
  kiro::fill_name_tables(state.names, {});
  const kiro::ChartDataRecord radix = kiro::read_chart_data_record(files, kiro::kRadixFile);
  kiro::set_chart_data(state.chart, state.names, kiro::kChartRadix, radix);
  check_radix_chart(state, files);

  const kiro::EventRecord event = kiro::read_event_record(files);
  kiro::write_event_record(files, event);
  require(kiro::read_event_record(files).lines() == event.lines(),
          "an event written reads back the same");
  kiro::set_event_texts(state.chart.record(kiro::kChartEvent), event);
  kiro::set_chart_displays(state.chart, state.names, kiro::kChartEvent);
  return 0;
}
