// KIRO_4's listing header: the transit program's header lines from row 2 (title, double rule,
// the two label rows, single rule, and the aspects caption with its rule unless the positions
// are shown), in two entries.
#pragma once

#include "desk/listings.h"

namespace kiro::progressions {

// The row above the first line of a hit list under the header with the aspects caption.
inline constexpr int kListBaseRow = 8;

// The form of both entries of show_listing_header: with clearing, the header on rows 2 to 6
// (the caption on 7 and 8); show_listing_header_here draws the same lines from the cursor's row.
ListingForm listing_form();

}  // namespace kiro::progressions
