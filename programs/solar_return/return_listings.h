// The two listings of the solar returns of an event: the return times and positions, one page
// per return chart with its directions PRO and RE beside its points, each page printable; and
// the Julian days of the returns with the table of the PRO directions, which a key turns into
// the RE table. Both leave their title and header texts for the next printout.
#pragma once

#include <string>

#include "desk/desk_state.h"
#include "platform/machine.h"
#include "platform/printer.h"
#include "programs/solar_return/solar_state.h"

namespace kiro::solar_return {

// What the key bar of the listings leaves in the page code.
inline constexpr short kPageMenu = 0;
inline constexpr short kPagePrint = 1;
inline constexpr short kPageContinue = 5;

// A number rounded to two decimals right-aligned in seven characters ("####.##"), or to four
// in twelve and a blank ("#######.#### ").
std::string using_fixed(double x, int width, int decimals);

// solar_key_bar: on row `row` from column 10 the hardcopy label, CONTINUE when offered, and
// MENU; the page code of the key: C (only while offered) kPageContinue, H kPagePrint, M
// kPageMenu. The row is blanked before and after.
short solar_key_bar(pc::Machine& machine, int row, const std::string& hardcopy_label,
                    bool offer_continue);

// The line of point p of return chart c: its longitude in the sign form, its latitude, its
// daily motion in minutes, and its PRO and RE directed longitudes; `after_latitude` blanks
// follow the latitude (1 on the screen, 2 on paper).
std::string return_point_line(DeskState& state, const SolarReturnState& solar, int c, int p,
                              int after_latitude);

// print_solar_return_positions: the page of return chart c on paper, two empty lines after it.
void print_solar_return_positions(pc::Printer& printer, DeskState& state,
                                  const SolarReturnState& solar, int c);

// show_solar_return_positions: the page of return chart c (the header texts set by the
// listing), its key bar and, on H, its printout; returns the page code.
short show_solar_return_positions(pc::Machine& machine, DeskState& state,
                                  const SolarReturnState& solar, int c, int page);

// list_solar_return_times: the pages of the return charts in turn until M, or after the last.
void list_solar_return_times(pc::Machine& machine, DeskState& state, SolarReturnState& solar);

// list_solar_return_jd: precession, Julian day, date and diff days of each return, the PRO
// table, and on C the RE table; H (the print-screen key) and M go back.
void list_solar_return_jd(pc::Machine& machine, DeskState& state, SolarReturnState& solar);

}  // namespace kiro::solar_return
