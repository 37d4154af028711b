// KIRO_5's listing header on the screen and its printed listing: the desk's header lines with
// the single rule always and the aspects caption unless positions or the MDO screen are shown;
// on paper the same header followed by the aspects or by the positions of a chart.
#pragma once

#include "desk/desk_state.h"
#include "desk/listings.h"
#include "platform/printer.h"
#include "platform/screen.h"
#include "results/hit_list.h"

namespace kiro::transit_aspects {

// The header from row `title_row` (1 in KIRO_5; the progressions program draws it from row 2);
// show_listing_header with it clears the screen and draws rows 1 to 5, and the aspects caption
// with its rule on rows 6 and 7 unless view_mode is 1 or 3.
// Text rows 3 and 4 hold the left texts (the event labels) at column 7 and the middle texts (the
// right-hand labels) at column 34.
ListingForm listing_form(int title_row = 1);

// print_positions_hardcopy, KIRO_5 form: the header's lines; then, unless view_mode is 1, the
// aspects caption, its rule, the lines of the sorted hits 1 to n and an empty line; with
// view_mode 1 the positions of chart k with the right-hand column given; two empty lines end
// the listing.
void print_positions_hardcopy(pc::Printer& printer, DeskState& state, int k,
                              const results::HitList& hits, int n, const RightColumn& right);

}  // namespace kiro::transit_aspects
