// The chart files (RADIX.SEQ) and the event file (EVENT.SEQ) from any bytes: read, turned into
// a chart's numbers and display texts, and the event written back reads as it was read.
#include <cstdint>

#include "desk/chart_files.h"
#include "desk/startup.h"
#include "tests/fuzz/fuzz_support.h"

using fuzz_support::require;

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

  const kiro::EventRecord event = kiro::read_event_record(files);
  kiro::write_event_record(files, event);
  require(kiro::read_event_record(files).lines() == event.lines(),
          "an event written reads back the same");
  kiro::set_event_texts(state.chart.record(kiro::kChartEvent), event);
  kiro::set_chart_displays(state.chart, state.names, kiro::kChartEvent);
  return 0;
}
