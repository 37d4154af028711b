// The aspect list of the solar directions on the screen and on paper: KIRO_8's listing header
// with the event's heading and the header chart's texts, the list viewer on rows 9 to 23 with
// its key bar on row 25, the printout, the search by body, and the rows of the " PLEASE WAIT "
// note.
#pragma once

#include <string>

#include "desk/desk_state.h"
#include "desk/listings.h"
#include "platform/machine.h"
#include "platform/printer.h"
#include "programs/solar_return/solar_state.h"
#include "results/hit_viewer.h"

namespace kiro::solar_return {

inline constexpr int kListBaseRow = 8;  // the list starts on row 9
// " PLEASE WAIT " on a cleared screen: row 4 during the aspect search, 6 otherwise.
inline constexpr int kSearchWaitRow = 4;
inline constexpr int kWaitRow = 6;

// The header of KIRO_8's listings from row 2: the event's short heading at column 5 (7 on
// paper), the title at `title_column` (34 on paper), the name ending at column 76; the date
// and UT texts of `chart` end the two text rows; the single rule below.
ListingForm solar_listing_form(int chart, int title_column);

// The listing texts of the desk's header: the event's short heading and date line, the title,
// the left text of the second row and the middle texts of both rows.
ListingTexts solar_listing_texts(const SolarReturnState& solar, const std::string& title,
                                 const std::string& left2, const std::string& middle1,
                                 const std::string& middle2);

inline constexpr const char* kAspectListingTitle = "SOLAR DIRECTIONS";

// The title and header texts of the aspect listing: its own title whatever listing was shown
// before, and the header chart's LONG, RAMC and LAT texts.
ListingHeader aspect_listing_header(const DeskState& state, const SolarReturnState& solar);

// show_listing_header, KIRO_8 form: the header of the aspect listing on rows 2 to 8 (the
// header chart's LONG, RAMC and LAT texts, and the caption with the chart title of the
// selector), the cursor on row 9. The listing's texts become those of the listing shown last.
void show_aspect_listing_header(pc::Screen& screen, DeskState& state, SolarReturnState& solar);

// print_solar_aspects: the header's lines, the caption and the lines of the current event's
// sorted hits, then three empty lines; it leaves the listing's texts as the header does.
void print_solar_aspects(pc::Printer& printer, DeskState& state, SolarReturnState& solar);

// The list viewer's form: window rows 9 to 23, the scroll help on row 25 from column 1 in 14 on
// 1, " Continue --→ RETURN " at column 60 in 14 on 6, the cursor waiting at row 25, column 80;
// Esc ends the program.
results::HitListView solar_hit_list_view();

// The aspect header and the viewer of the current event's hits, until RETURN.
void show_solar_aspects(pc::Machine& machine, DeskState& state, SolarReturnState& solar);

// filter_hits_by_body: the body asked in the box at the foot of the screen; the sorted hits
// whose moving body, and then (again) whose chart point, has that name, in one walk under the
// aspect header; then " proceed with "RETURN" ".
void filter_hits_by_body(pc::Machine& machine, DeskState& state, SolarReturnState& solar);

}  // namespace kiro::solar_return
