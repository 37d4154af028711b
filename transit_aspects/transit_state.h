// What KIRO_5 keeps beside the desk's state: the moving charts and the hit list of the transit
// aspects, the speculum of the mundane transits, the prenatal labels and the cells of the RAMC
// correction. The aspect part is a struct of its own, so that the progressions program, which
// lists its aspects by the same screens, keeps one too.
#pragma once

#include <string>

#include "desk/desk_state.h"
#include "results/directions.h"
#include "results/hit_list.h"
#include "results/result_key_bar.h"
#include "results/speculum.h"

namespace kiro::transit_aspects {

using namespace results;

// The derived-charts-ready value of KIRO_5: charts 2 and 3 hold the current and the prenatal
// transit chart.
inline constexpr double kTransitChartsReady = 5;
// The view mode of the MDO screen (besides kViewMenu, kViewPositions and kViewAspects), and
// after C in its key bar: correct the RAMC of the chart shown.
inline constexpr double kViewMundane = 3;
// The hits of both moving charts are counted in slot 2.
inline constexpr int kTransitCountSlot = 2;
// The main-menu item of the MDO transits.
inline constexpr int kMundaneItem = 6;

// The aspects of two moving charts (2 and 3) against the base chart.
struct TransitSearch {
  // Rows 4 (chart 2, direct) and 7 (chart 3, converse) hold the moving longitudes.
  DirectedLongitudes directed{};
  HitList hits;
  results::Orb orb;
  // The key that left the bar under the aspect list: "M" skips the result bar.
  std::string last_key;
};

struct Kiro5State {
  TransitSearch search;
  // Rows 1 (base chart), 2 and 3 (charts 2 and 3) of the quadrant tables.
  SpeculumTable speculum;
  // 1 when the last load computed the base chart's planets, 0 when it read them.
  short computed_at_load = 0;
  // 1 once charts 2 and 3 are set up for the event; a new event clears it.
  short prenatal_ready = 0;
  // "pren.date : " + the prenatal date, and the ditto line with the prenatal UT.
  std::string prenatal_date_label;
  std::string prenatal_time_label;
  // The base chart's quadrants (table row 1) are made once per run.
  short base_quadrants_done = 0;
  // 6 after a correction: the corrected RAMC text stands six columns further left.
  short column_shift = 0;
};

}  // namespace kiro::transit_aspects
