// KIRO_4's listing header: the transit program's header lines from row 2 (title, double rule,
// the two label rows, single rule, and the aspects caption with its rule unless the positions
// are shown), in two entries.
#pragma once

#include "desk/desk_state.h"
#include "platform/screen.h"

namespace kiro::progressions {

// The row above the first line of a hit list under the header with the aspects caption.
inline constexpr int kListBaseRow = 8;

// The full entry: colours 7 on 0, the screen cleared, the header on rows 2 to 6 (the caption on
// 7 and 8).
void show_listing_header(pc::Screen& screen, const DeskState& state);
// The second entry: the same lines from the row the cursor stands on, without clearing.
void show_listing_header_here(pc::Screen& screen, const DeskState& state);

}  // namespace kiro::progressions
