// The menus of KIRO_6M: the title box of the directions to a date, the combination question
// with the ranges of significators and promissors that each answer sets, and the box of the
// result menu in its two modes.
#pragma once

#include "platform/machine.h"
#include "programs/directions_to_date/date_window.h"

namespace kiro::directions_to_date {

// The modes of the hand-over record's item.
inline constexpr short kModeDirections = 1;
inline constexpr short kModeStar = 2;

// The ranges of combination 1 to 6 into the pairing; any other answer (a fraction, a negative
// number) leaves the ranges as they were.
void apply_combination(double combination, ArcPairing& pairing);

// The double-line title box " PRIMARY DIRECTIONS " / "to the DATE" on rows 2 to 7.
void draw_title_box(pc::Screen& screen);

// pd_combination_menu: the four combinations from row base + 7 and the question, asked again
// on the next row while the answer is greater than 6. Returns the answer; the ranges are set
// from it. The caller starts the exit program on 0.
double pd_combination_menu(pc::Machine& machine, int base_row, ArcPairing& pairing);

// The box of the result menu on rows 6 to 20 from column 17: New COMBINATIONS in mode 1, New
// STAR in mode 2.
void draw_result_menu(pc::Screen& screen, short mode);

}  // namespace kiro::directions_to_date
