// The aspects of two moving charts (2 and 3) to the base chart, as the transits and the
// progressions list them: the orb question, the search of one moving chart, the list viewer's
// form and the key bar under the list.
#pragma once

#include <functional>
#include <string>

#include "desk/desk_state.h"
#include "engine/chart_state.h"
#include "engine/names.h"
#include "platform/machine.h"
#include "results/hit_viewer.h"
#include "transit_aspects/transit_state.h"

namespace kiro::transit_aspects {

// input_orb_minutes_transits: clears the screen and asks "ORBIS IN MINUTES (') of ARC = " until
// a number other than 0 is typed; the orb in degrees is that / 60. With `moving_rows` (item 5;
// the progressions always) LON of charts 2 and 3, points 1 to 18, go to rows 4 and 7 of the
// moving longitudes and " PLEASE WAIT " is shown; without (item 6) it ends after the orb.
void input_orb_minutes_transits(pc::Machine& machine, const ChartState& chart,
                                TransitSearch& search, bool moving_rows);

// find_transit_aspects: the moving points 1 to 18 of chart k (2: direction 0, the sort value
// keeps the sign; 3: direction 1, the opposite sign) against the points 1 to 18 of the fixed
// chart, appended to the hits recorded before; both direction marks are `mark`. The chart
// letters are ChartLabels of k and of the fixed chart. Progress on row k + 16: "WORKING
// ASPECTS  " and the letters from column 16, this chart's hit count at column 41.
void find_transit_aspects(pc::Screen& screen, ChartState& chart, const NameTables& names,
                          TransitSearch& search, int k, int fixed_chart, const std::string& mark);

// The list window under KIRO_5's header (rows 8 to 22), its scroll help in 0 on 3 and its
// continuation part in 6 on 3; Esc ends the program.
results::HitListView transit_hit_list_view();

// aspect_list_menu_transits: the bar " HARDCOPY ---> H ", " Search for DIRECTIONS ---> D ",
// " CONTINUE ---> C " on row 24 from column 6. H runs `print` and D the point search, each
// followed by the bar again; C leaves; M (not on the bar) sets view_mode 0 and leaves. The key
// that left is kept as the last key.
void aspect_list_menu_transits(pc::Machine& machine, DeskState& state, TransitSearch& search,
                               const std::function<void()>& print,
                               const results::PointSearch& point_search);

}  // namespace kiro::transit_aspects
