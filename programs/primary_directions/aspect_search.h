// The aspect search of the primary directions: the directed points of a chart against the
// points of a chart for the nine aspects, one direction per pass, into the hit list.
#pragma once

#include <array>
#include <string>

#include "engine/chart_state.h"
#include "engine/names.h"
#include "platform/screen.h"
#include "programs/primary_directions/directions.h"
#include "programs/primary_directions/hit_list.h"

namespace kiro {

inline constexpr int kNineAspects = 9;  // 0, 30, 45, 60, 90, 120, 135, 150, 180 degrees

// The parameters of one pass.
struct DirectionSearch {
  int moving_chart = 0;  // K: the moving positions are row 2K + f of the directed longitudes
  int direction = kDirect;
  int fixed_chart = 0;  // its LON column is searched
  int m1 = 1, m2 = kPointLastCusp;
  int c1 = 1, c2 = kPointLastCusp;
  int count_slot = 2;
  double orb = 0;  // degrees
  std::array<std::string, 2> marks = {"(d)", "(c)"};
};

// One pass: every moving point against every chart point of another number, the first of the
// nine aspects within the orb making a hit, appended after the hits already recorded (nothing
// more once the list is full). Shows its progress on row 18; stores the counter into the count
// slot at the end.
void find_direction_aspects(pc::Screen& screen, ChartState& chart, const NameTables& names,
                            const DirectedLongitudes& directed, const DirectionSearch& search,
                            HitList& hits);

}  // namespace kiro
