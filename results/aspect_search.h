// The aspect search of the primary directions: the directed points of a chart against the
// points of a chart for the aspect angles, one direction per pass, into the hit list.
#pragma once

#include <array>
#include <string>

#include "engine/chart_state.h"
#include "engine/names.h"
#include "platform/screen.h"
#include "results/directions.h"
#include "results/hit_list.h"

namespace kiro::results {

// Where a pass shows its progress: "WORKING ASPECTS  ", the chart letters and `trailing_blanks`
// on `row` from `column`; after each hit the count at `counter_column`, of every hit recorded
// after the first `count_base` or, with `count_this_pass`, of this pass's hits only.
struct SearchProgress {
  int row = 18;
  int column = 16;
  int trailing_blanks = 2;
  int counter_column = 38;
  bool count_this_pass = false;
  int count_base = 0;
};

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
  SearchProgress progress{};
  // The hits the program's table holds (at most kHitCapacity), and its form of the orb text.
  int capacity = kHitCapacity;
  OrbText orb_text = orb_minutes_text;
};

// One pass: every moving point against every chart point of another number, the first of the
// nine aspects within the orb making a hit, appended after the hits already recorded (a full
// list keeps the closest). Shows its progress (KIRO_1: row 18); stores the counter into the
// count slot at the end.
void find_direction_aspects(pc::Screen& screen, ChartState& chart, const NameTables& names,
                            const DirectedLongitudes& directed, const DirectionSearch& search,
                            HitList& hits);

}  // namespace kiro::results
