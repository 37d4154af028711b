// The screens and listings around the results of an event: the listing header with the
// event's texts, the list viewer, the printed listing, the search by point, and the positions
// of the charts with their HARDCOPY/CONTINUE bar.
#pragma once

#include <functional>

#include "desk/listings.h"
#include "platform/machine.h"
#include "platform/printer.h"
#include "programs/dual_test/state.h"
#include "radix_epoch/hardcopy_bar.h"
#include "results/hit_viewer.h"

namespace kiro::dual_test {

// The window of the list viewer starts on row 9.
inline constexpr int kListBaseRow = 8;

// The header from row 2: the event line at column 5, the title at column 31 (34 on paper), the
// name ending at column 76; the date field, the LONG field and the date text of `chart`; the
// RAMC field, the LAT field and its UT text; the single rule; and, unless the caption flag is
// 1, the aspect caption with its rule.
ListingForm listing_form(const DualTestState& s, int chart);

// The header texts into the desk's listing texts, then show_listing_header (KIRO_7M form) for
// chart K0; the cursor ends on the row below it.
void show_listing_header(pc::Screen& screen, DualTestState& s);

// The printed listing of the current event: with the caption flag 1 the header and the
// positions of `chart`, otherwise the header, the aspect caption (one blank more before ORB)
// and the lines of the event's sorted hits; then three empty lines.
void print_listing(pc::Printer& printer, DualTestState& s, int chart);
void print_listing(pc::Printer& printer, DualTestState& s);

// The viewer: window rows 9 to 23, the scroll help on row 25 at column 2 in 14 on 1, the
// continuation at column 63 in 14 on 4; Esc ends the program.
results::HitListView event_hit_list_view();

// The header and the viewer of event i's hits, until RETURN.
void show_event_hits(pc::Machine& machine, DualTestState& s, int i);

// Search for DIRECTIONS: the point asked at the foot of the screen, then under the header
// (with the caption) the sorted hits whose moving point and then (again) whose chart point
// has that name, in one walk; then " proceed with "RETURN" ".
void filter_hits_by_body(pc::Machine& machine, DualTestState& s);

// show_positions_screen (KIRO_7M form): under the header "  " + title + " PLANETS",
// "POSITIONS", the chart's RAMC text, the positions table of chart k from row 7.
void show_positions_screen(pc::Screen& screen, DualTestState& s, int k);

// POSITIONS of RAD/EP: the positions of chart K0, or of the radix and then the epoch, each with
// its HARDCOPY/CONTINUE bar. The event's header texts and caption flag are the same afterwards.
void positions_screen_selected(pc::Machine& machine, DualTestState& s);

}  // namespace kiro::dual_test
