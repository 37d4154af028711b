// KIRO_6M ("KIRO_6M.EXE"), started from outside the menu: the primary directions whose dates
// fall within a window of dates (item 1 of the hand-over record, the pairs from the combination
// menu) or the directions to and from a star that the user enters (item 2), with the result
// menu of the run. It returns to the suite's main program by starting "KIRO.EXE"; the answer 0
// of the combination menu starts "yelt".
#pragma once

#include "desk/desk_state.h"
#include "engine/chart_frame.h"
#include "platform/machine.h"
#include "programs/directions_to_date/date_window.h"
#include "programs/directions_to_date/menus.h"
#include "programs/directions_to_date/star.h"
#include "radix_epoch/natal_charts.h"

namespace kiro::directions_to_date {

inline constexpr const char* kMainProgram = "KIRO.EXE";
inline constexpr const char* kExitProgram = "yelt";

// The program's chart frame: the cusps keep their oblique ascensions and poles.
inline const FrameForm kFrameForm{.cusp_frame = true};

struct DirectionsToDateState {
  DeskState desk;
  short mode = kModeDirections;
  radix_epoch::NatalCharts charts;
  ChartLabelTexts labels;
  DateWindow window;
  // The ranges of the last combination; empty (point 0 against point 0) before the first.
  ArcPairing pairing;
  ArcState arcs;
  Star star;
  // 1 after H: the result menu standing on the screen takes its next key at once.
  double menu_standing = 0;

  // The chart of the listing headers: the one chart, the radix with both.
  short K0() const { return charts.header(); }
};

// read_menu_nur: the first four values of "D:MENU_NUR.SEQ" (the mode, the charts, whether the
// planets are stored), then the chart files of the charts taking part with their frames.
void read_menu_nur(pc::Machine& machine, DirectionsToDateState& s);

// working_speculum: "WORKING SPECULUM" on row 16, the oblique ascensions and poles of points 1
// to 12 of chart K (the chart-index cell), then "OK " under the chart's column.
void working_speculum(pc::Screen& screen, ChartState& chart);

// The planets read from the planet files, or computed and written there, then the equatorial
// positions and the working speculum of every chart taking part.
void load_positions(pc::Machine& machine, DirectionsToDateState& s);

// The searches into a cleared or empty hit list: the ranges of the combination in the one chart
// or in the four pairings of both; the star against the chart's points 1 to 18 and back.
void search_combination(pc::Screen& screen, DirectionsToDateState& s);
void search_star(pc::Screen& screen, DirectionsToDateState& s);

// The hits sorted by date, then shown in the viewer or printed under " PLEASE WAIT ".
void sort_and_output(pc::Machine& machine, DirectionsToDateState& s);

// The header texts of the listings.
ListingHeader listing_header(const DirectionsToDateState& s);

// The listing on the printer, completed.
void print_listing(pc::Printer& printer, const DirectionsToDateState& s);

// POSITIONS of RAD/EP: the positions of the one chart or of the radix and then the epoch, each
// under its header with the HARDCOPY/CONTINUE bar, which keeps standing after H until C.
void positions_screen_selected(pc::Machine& machine, DirectionsToDateState& s);

// Search for DIRECTIONS: the hits whose moving point and then those whose chart point has the
// name typed, under the listing header, until a key.
void filter_hits_by_body(pc::Machine& machine, DirectionsToDateState& s);

// pd_result_menu: the result menu (not drawn again while it stands after H) until a key that
// the main loop acts on, which it returns upper-cased (-1 for an extended key). It serves
// RETURN, N (start "KIRO.EXE"), E (the end, the screen left as it is), P and D itself.
int pd_result_menu(pc::Machine& machine, DirectionsToDateState& s);

// main_loop: the window, the star in item 2, the positions, the first search and its
// output, then the result menu's keys; ends only by leaving the program.
[[noreturn]] void main_loop(pc::Machine& machine, DirectionsToDateState& s);

// startup: the hand-over record and the charts, the title box and the combination in
// item 1, then the main loop.
[[noreturn]] void startup(pc::Machine& machine, DirectionsToDateState& s);

// The program's entry: the text colours, the tables, then the start-up.
void entry(pc::Machine& machine);

}  // namespace kiro::directions_to_date
