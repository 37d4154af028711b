// The aspects of two moving charts (2 and 3) to the base chart, as the transits and the
// progressions list them: the orb question, the search of one moving chart, the list viewer's
// form, the key bar under the list, and the aspect view that runs them in turn.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "desk/desk_state.h"
#include "desk/listings.h"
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

// What a program's aspect view of charts 2 and 3 shows in its own way; the flow is the same.
struct AspectListForm {
  // The letters of charts 2 and 3 in the aspect lines.
  std::array<std::string, 2> chart_letters;
  std::string second_title;
  // The header's right-hand labels of rows 3 and 4.
  std::array<std::string, 2> middle;
  // Both direction marks of every line.
  std::string mark;
  // The program's listing header.
  ListingForm listing;
  // The list window directly below that header; the point search's lines start on its first
  // row too.
  results::HitListView view;
};

// show_aspect_list, the aspect view after the orb was asked: the form's chart letters and
// header texts with chart 2's kind as the title; the hits of chart 2 and then of chart 3 against
// the base chart, sorted; the header with the aspects caption and the list in the form's
// window; then aspect_list_menu_transits, whose H prints the aspect listing and D searches by
// point under the same header (view_mode 2, so the caption shows). The hit list is cleared
// when the bar is left.
void show_aspect_list(pc::Machine& machine, DeskState& state, TransitSearch& search,
                      const AspectListForm& form);

}  // namespace kiro::transit_aspects
