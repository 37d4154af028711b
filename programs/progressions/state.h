// What KIRO_4 keeps beside the desk's state: the progression table of the event, the key
// chosen, whether the base chart's planets are in, and the aspects of the progressed charts,
// which it lists by the transit program's screens.
#pragma once

#include "programs/progressions/progressed_instants.h"
#include "transit_aspects/transit_state.h"

namespace kiro::progressions {

// The derived-charts-ready value of KIRO_4: charts 2 and 3 hold the progressed charts.
inline constexpr double kProgressedChartsReady = 4;

struct ProgressionsState {
  ProgressionTable table;
  // The selection u of the key last chosen (see progressed_instants.h).
  short u = kNoSelection;
  // 1 once the base chart's planets were loaded (or computed) in this run.
  double planets_loaded = 0;
  // Rows 4 and 7 of its moving longitudes hold charts 2 and 3 when the aspects are searched.
  transit_aspects::TransitSearch search;
};

}  // namespace kiro::progressions
