// The aspect search and sort of a full KIRO_1 run: 18 directed points against 18 chart points,
// direct and converse, 612 pairs, each against the nine aspects, then the exchange sort.
#include <benchmark/benchmark.h>

#include <cmath>

#include "desk/startup.h"
#include "engine/angles.h"
#include "platform/screen.h"
#include "results/aspect_search.h"
#include "results/directions.h"
#include "results/hit_list.h"

namespace {

using namespace kiro;
using namespace kiro::results;

// A chart whose points are spread round the zodiac, directed by about one degree.
struct Run {
  NameTables names;
  ChartState chart;
  DirectedLongitudes directed{};
  HitList hits;
  pc::Screen screen;

  Run() {
    fill_name_tables(names, StartupOptions{});
    for (int i = 1; i <= kPointLastCusp; ++i) {
      const double lon = fn_norm_deg(17.3 * i + 3.1 * std::sin(i));
      chart.positions.LON(0, i) = lon;
      directed[0][i] = fn_norm_deg(lon + 0.985);
      directed[1][i] = fn_norm_deg(lon - 0.985);
    }
  }
};

// The argument is the orb in minutes of arc.
void BM_DirectionAspectSearchAndSort(benchmark::State& state) {
  Run run;
  DirectionSearch search{.orb = static_cast<double>(state.range(0)) / 60};
  for (auto _ : state) {
    start_hit_count(run.hits);
    for (search.direction = kDirect; search.direction <= kConverse; ++search.direction) {
      find_direction_aspects(run.screen, run.chart, run.names, run.directed, search, run.hits);
    }
    sort_aspect_hits(run.hits, run.hits.count(search.count_slot));
    benchmark::DoNotOptimize(run.hits.at(1).value);
  }
  state.counters["hits"] = run.hits.count(search.count_slot);
}
BENCHMARK(BM_DirectionAspectSearchAndSort)->Arg(60)->Arg(600)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
