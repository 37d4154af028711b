// The files the suite writes for others from any values: an export file (HAUS*.IPH) and the
// event list (EVENTS.IZT) read back to the values written.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "desk/export_files.h"
#include "radix_epoch/event_list.h"
#include "tests/fuzz/fuzz_support.h"

using fuzz_support::require;

namespace {

// The next double of the input, 0 once it is used up or when it is not finite (no reader
// can give one).
double next_value(const uint8_t*& data, size_t& size) {
  double v = 0;
  if (size >= sizeof v) {
    std::memcpy(&v, data, sizeof v);
    data += sizeof v;
    size -= sizeof v;
  }
  return std::isfinite(v) ? v : 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const pc::Files files = fuzz_support::folders().files();
  kiro::ChartExportFile exported{kiro::kBaseExportFile, "12h00m00s", {}};
  for (double& lon : exported.longitudes) lon = next_value(data, size);
  files.write_lines(exported.name, exported.lines());
  pc::InputFile in = files.open_input(exported.name);
  require(in.read_line() == exported.label, "the label reads back");
  for (double lon : exported.longitudes)
    require(in.read_number() == lon, "a longitude reads back the same");

  kiro::radix_epoch::EventList events;
  for (size_t n = 1; n <= static_cast<size_t>(kiro::radix_epoch::kEventListLines); ++n)
    events.day[n] = next_value(data, size);
  kiro::radix_epoch::write_events_izt(files, events);
  pc::InputFile list = files.open_input(kiro::radix_epoch::kEventListFile);
  for (size_t n = 1; n <= static_cast<size_t>(kiro::radix_epoch::kEventListLines); ++n) {
    require(pc::number_value(list.read_line()) == events.day[n],
            "a day number reads back the same");
  }
  return 0;
}
