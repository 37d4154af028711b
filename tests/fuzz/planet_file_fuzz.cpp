// A planet-position file from any bytes (the first byte picks the chart): read, written, and
// read back to the same positions.
#include <cstdint>

#include "desk/startup.h"
#include "engine/planets.h"
#include "tests/fuzz/fuzz_support.h"

using fuzz_support::require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // An empty input has no first byte to pick a chart with.
  if (size == 0) return 0;
  const auto& f = fuzz_support::folders();
  const pc::Files files = f.files();
  kiro::NameTables names;
  kiro::fill_name_tables(names, {});
  // The remainder keeps the index inside the name table whatever the byte.
  const short k = static_cast<short>(data[0] % names.PlanetFileNames.size());
  f.write(names.PlanetFileNames[static_cast<size_t>(k)], fuzz_support::text_of(data + 1, size - 1));

  pc::Screen screen;
  const kiro::EngineIo io{screen, files, names};
  kiro::ChartState chart;
  chart.K = k;
  kiro::read_planet_file(chart, io);
  // The copy is needed because the second read below goes into the same chart.
  const kiro::ChartState read = chart;
  double stored = 0;
  kiro::write_planet_file(chart, io, stored);
  kiro::read_planet_file(chart, io);
  // Bodies count from 1. Exact comparison is meant: a number written as text must read back to the
  // same double, and a NaN would fail here.
  for (int i = 1; i <= kiro::kBodyCount; ++i) {
    require(chart.positions.LON(k, i) == read.positions.LON(k, i),
            "a longitude reads back the same");
    require(chart.positions.LAT(k, i) == read.positions.LAT(k, i),
            "a latitude reads back the same");
  }
  return 0;
}
