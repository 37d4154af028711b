// The transit aspect search that KIRO_5 and the progressions program keep in their states: the
// moving charts and the hit list with its orb, and the view mode and count slot they share.
#pragma once

#include <string>

#include "desk/desk_state.h"
#include "results/directions.h"
#include "results/hit_list.h"
#include "results/result_key_bar.h"
#include "results/speculum.h"

namespace kiro::transit_aspects {

// The derived-charts-ready value of KIRO_5: charts 2 and 3 hold the current and the prenatal
// transit chart.
inline constexpr double kTransitChartsReady = 5;
// The view mode of the MDO screen (besides kViewMenu, kViewPositions and kViewAspects), and
// after C in its key bar: correct the RAMC of the chart shown.
inline constexpr double kViewMundane = 3;
// The hits of both moving charts are counted in slot 2.
inline constexpr int kTransitCountSlot = 2;

// The aspects of two moving charts (2 and 3) against the base chart.
struct TransitSearch {
  // Rows 4 (chart 2, direct) and 7 (chart 3, converse) hold the moving longitudes.
  results::DirectedLongitudes directed{};
  results::HitList hits;
  results::Orb orb;
  // The key that left the bar under the aspect list: "M" skips the result bar.
  std::string last_key;
};

}  // namespace kiro::transit_aspects
