// The return charts of the lunar returns on the screen and on paper: the result header with the
// entered event, the return's date, time, precession and RAMC beside the base chart's, the
// positions of the return chart with the event's place beside them, the key bar HARDCOPY,
// PRENATAL, MENU, and the printed listing by the same tab stops.
#pragma once

#include <functional>
#include <string>

#include "desk/desk_state.h"
#include "desk/listings.h"
#include "platform/machine.h"
#include "programs/lunar_return/lunar_search.h"

namespace kiro::lunar_return {

inline constexpr const char* kCurrentTitle = "LUNAR RETURN , Sid. current";
inline constexpr const char* kPrenatalTitle = "LUNAR RETURN , Sid. pren.";
inline constexpr short kResultRowOffset = 2;

// The header's form: the second title at column 41 (44 on paper), the single rule under the
// text rows and no aspects caption.
ListingForm result_listing_form();

// The header texts of the run: the title of the current return, the entered date and time,
// the current return's date line and the base chart's RAMC text.
void set_result_texts(DeskState& state, const LunarReturns& returns);
// The texts of return chart c (2 or 3): its date line (the prenatal one for chart 3), its time
// line and RAMC text from the chart's UT and RAMC, and the precession text of its return.
void set_return_chart_texts(DeskState& state, const LunarReturns& returns, int c);

// Clears the screen and draws the result header, rows 1 to 6.
void result_screen_header(pc::Screen& screen, const DeskState& state);

// The event's place, LONG and LAT beside the positions of either return chart.
RightColumn event_right_column(const DeskState& state);

// The header and the positions of return chart c.
void show_return_chart(pc::Screen& screen, DeskState& state, int c);

// The printed listing of return chart c: header, positions, two empty lines.
void hardcopy_lunar_return(pc::Printer& printer, DeskState& state, int c);

// The key bar under a return chart: HARDCOPY (until printed), PRENATAL (not under the prenatal
// chart), MENU, and C acting as M. view_mode stands for the continue flag: the caller sets it
// to 1 and M or C leave it 0, H and P leave it 1; hardcopy_done stands for the printed mark.
PositionsBar lunar_positions_bar(std::function<void()> print);

}  // namespace kiro::lunar_return
