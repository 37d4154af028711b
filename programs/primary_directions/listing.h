// KIRO_1's form of the listing header, one row lower than the desk's and always closed by its
// single rule, and its printed listing of the aspects.
#pragma once

#include "desk/desk_state.h"
#include "desk/listings.h"
#include "platform/printer.h"
#include "platform/screen.h"
#include "results/hit_list.h"

namespace kiro::primary_directions {

// The row above the first line of a hit list under the header with the aspect caption.
inline constexpr int kListBaseRow = 8;

// The header from row 2: the single rule always, the aspect caption and its rule when asked;
// show_listing_header with it clears the screen in 7 on 0 and draws rows 2 to 6 (the caption to
// 8).
ListingForm listing_form(bool aspect_caption);

// The aspects printed: the header's lines at the same tab stops, the caption and its rule,
// the lines of the sorted hits 1 to n, an empty line, and two empty lines to close.
void print_aspect_listing(pc::Printer& printer, const DeskState& state,
                          const results::HitList& hits, int n);

}  // namespace kiro::primary_directions
