// Timings of the chart engine's hot routines. Each also counts the heap allocations made per
// call (the "allocs" counter), which must stay 0.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/chart_frame.h"
#include "engine/moon_longitude.h"
#include "engine/planets.h"
#include "platform/files.h"
#include "platform/screen.h"

namespace {
std::atomic<long> allocations{0};

// Kept out of line so that the compiler does not pair a free() it sees with the new it inlined.
[[gnu::noinline]] void* take(std::size_t n) {
  return std::malloc(n == 0 ? 1 : n);
}
[[gnu::noinline]] void give_back(void* p) {
  std::free(p);
}
}  // namespace

void* operator new(std::size_t n) {
  ++allocations;
  if (void* p = take(n)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  give_back(p);
}
void operator delete(void* p, std::size_t) noexcept {
  give_back(p);
}

namespace kiro {
namespace {

NameTables bench_names() {
  NameTables n;
  n.SignAbbrevs = "ARTAGECALEVILISCSACPAQPI";
  n.ChartTitles = {"RADIX ", "EPOCH ", "DIRECT", "CONVERS"};
  const char* points[kPointCount] = {"ET",  "SUN", "MON", "MER", "VEN", "MAR", "JUP",
                                     "SAT", "URA", "NEP", "PLU", "NOD", "PAF", "MC ",
                                     "11 ", "12 ", "ASC", " 2 ", " 3 "};
  for (int i = 0; i < kPointCount; ++i) n.PointNames[i] = points[i];
  return n;
}

void set_chart(ChartState& s) {
  ChartRecord& r = s.record(kChartRadix);
  r.jd0 = 2447892.5;
  r.ut = 12;
  r.delta_t = 56;
  r.etfrac = 0.5 + 56.0 / 86400;
  r.longitude = -6.6469444;
  r.latitude = 49.7538889;
  s.K = kChartRadix;
}

void report_allocations(benchmark::State& state, long before) {
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations - before),
                                                benchmark::Counter::kAvgIterations);
}

// Ten bodies, two samples, with the progress display drawn on a screen model.
void BM_ComputePlanetsForChart(benchmark::State& state) {
  const NameTables names = bench_names();
  pc::Screen screen;
  pc::Files files("/nonexistent", "/nonexistent");
  EngineIo io{screen, files, names};
  ChartState s;
  set_chart(s);
  Ephemeris eph;
  read_fundamental_args(eph.args);
  eph.progress_column = 1;
  compute_planets_for_chart(s, eph, io);
  const long before = allocations;
  for (auto _ : state) {
    compute_planets_for_chart(s, eph, io);
    benchmark::DoNotOptimize(s.positions.LON(kChartRadix, kPointPluto));
  }
  report_allocations(state, before);
}
BENCHMARK(BM_ComputePlanetsForChart);

void BM_MoonLongitudeAt(benchmark::State& state) {
  Ephemeris eph;
  read_fundamental_args(eph.args);
  double jd = 2451545.5;
  const long before = allocations;
  for (auto _ : state) {
    benchmark::DoNotOptimize(moon_longitude_at(eph, jd));
    jd += 0.37;
  }
  report_allocations(state, before);
}
BENCHMARK(BM_MoonLongitudeAt);

// The frame with its RAMC text and the six cusps.
void BM_ChartFrame(benchmark::State& state) {
  const NameTables names = bench_names();
  ChartState s;
  set_chart(s);
  chart_frame(s, names);
  const long before = allocations;
  for (auto _ : state) {
    benchmark::DoNotOptimize(chart_frame(s, names));
    s.record(kChartRadix).ut += 0.001;
  }
  report_allocations(state, before);
}
BENCHMARK(BM_ChartFrame);

}  // namespace
}  // namespace kiro

BENCHMARK_MAIN();
