// The positions of a chart on the screen and on paper: the listing header, the positions table
// with its right-hand column of place and coordinates, the key bars beneath it (row 24 and
// row 21), and the printed listing laid out by the same tab stops.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "desk/desk_state.h"
#include "engine/chart_state.h"
#include "engine/names.h"
#include "platform/files.h"
#include "platform/machine.h"
#include "platform/printer.h"
#include "platform/screen.h"

namespace kiro {

inline constexpr int kListingColumn = 7;  // rules, left texts and point lines
inline constexpr int kMiddleColumn = 34;
inline constexpr int kNameEndTab = 77;  // the base name ends at column 76
inline constexpr int kListingRuleWidth = 70;
inline constexpr int kPositionsCaptionColumn = 12;
inline constexpr int kRightColumn = 60;  // place, LONG and LAT beside the points
inline constexpr int kCuspCaptionColumn = 63;
inline constexpr int kCuspColumn = 62;
inline constexpr int kCuspRuleWidth = 13;
inline constexpr const char* kPositionsCaption = "LONG          LAT          RA          DE";
inline constexpr const char* kAspectsCaption = "ASPECTS             ASP      ORB";
inline constexpr const char* kHouseCusps = "HOUSE CUSPS";
inline constexpr int kLunarBarRow = 21;

// The rules a header draws below its text rows: the 70-character single rule, and the aspects
// caption with its 59-character rule.
struct HeaderRules {
  bool single_rule = true;
  bool caption = true;
};

// The home rule by view_mode: 5 neither, 1 the single rule alone, otherwise both.
HeaderRules header_rules_by_view_mode(double view_mode);

// Where a program's form of the listing header puts its lines.
struct ListingForm {
  int title_row = 1;
  int title_column = kListingColumn;
  int second_title_column = kMiddleColumn;
  int printed_title_column = kListingColumn;
  int printed_second_title_column = kMiddleColumn;
  // Which rules follow the text rows; by default header_rules_by_view_mode.
  std::function<HeaderRules(const DeskState&)> rules;
  // The chart whose date and UT displays end the text rows; -1 for the base chart.
  int header_chart = -1;
};

// Clears the screen (colours 7 on 0) and draws the header from the form's title row: the
// title, the second title and the base name ending at column 76; the double rule; the text
// rows with the base chart's date and UT displays; the rules. The cursor ends on the row
// below it.
void show_listing_header(pc::Screen& screen, const DeskState& state, const ListingForm& form = {});
// The same lines from the row the cursor stands on, without clearing.
void show_listing_header_here(pc::Screen& screen, const DeskState& state,
                              const ListingForm& form = {});

// The place as the right-hand column shows it: "PLACE: " and the place when it has fewer than
// 11 characters, otherwise its first 17 characters alone.
std::string place_text(const std::string& place);

// The right-hand column beside the point lines.
struct RightColumn {
  std::string place;
  std::string long_display;
  std::string lat_display;
};
RightColumn right_column_of(const ChartRecord& chart);

// The four texts of point i of chart k: sign form of LON, signed LAT, unsigned RA, signed DE.
std::string position_line(ChartState& chart, const NameTables& names, int k, int i);

// The positions table of chart k: the caption on the cursor's row, the rule on row offset + 6,
// the points 1 to 12 below it with the right-hand column, and the house cusps. The
// right-hand column is chart k's own unless given.
void show_positions_screen(pc::Screen& screen, DeskState& state, int k);
void show_positions_screen(pc::Screen& screen, DeskState& state, int k, const RightColumn& right);

// What a key of the positions key bar does.
enum class BarAction {
  Menu,      // view_mode 0, leave
  Hardcopy,  // view_mode 1, print, hardcopy_done 1, the bar again
  Prenatal,  // prenatal_requested 1, leave (view_mode as the caller set it)
  SubMenu,   // view_mode 2, the program's sub-menu step, leave
  Aspects,   // view_mode 2, leave
};
// When a key's label is drawn; the key acts either way.
enum class BarShown { Always, UnlessPrinted, UnlessPrenatalChart, Never };

struct BarKey {
  char key;  // upper case
  BarAction action;
  std::string label;
  int fg = 0;
  int bg = 3;
  BarShown shown = BarShown::Always;
};

struct PositionsBar {
  std::vector<BarKey> keys;
  int gap = 2;                       // blanks in 7 on 0 between two labels
  std::function<void()> print;       // H: the program's printed listing
  std::function<void()> on_submenu;  // S: after view_mode = 2 (the export of the pair)
};

// The bar of the tertiary lunar return charts: HARDCOPY H, PRENATAL P, SUB-MENU S, MENU M.
PositionsBar submenu_positions_bar(std::function<void()> print, std::function<void()> on_submenu);
// The bar of the transit and progression charts: HARDCOPY H, ASPECTS A, PRENATAL P, MENU M,
// and C as M without a label.
PositionsBar aspects_positions_bar(std::function<void()> print);

// The key bar on row 24 under the positions of chart k (chart 3 is the prenatal chart); see
// BarAction for what each key leaves in the cells. hardcopy_done is 0 when it returns.
void positions_footer_menu(pc::Machine& machine, DeskState& state, int k, const PositionsBar& bar);
// The key bar on row 21 under the lunar return listing: view_mode 1 for P, 2 for S.
void lunar_footer_menu(pc::Machine& machine, DeskState& state);

// The table part of the printed line of point i of chart k, from column 7; the line stays
// open for the right-hand column. The point-index cell becomes i.
void print_position_line(pc::LineBuilder& line, ChartState& chart, const NameTables& names, int k,
                         int i);
// The printed header: title line, double rule, the text rows, single rule.
void print_listing_header(pc::Printer& printer, const DeskState& state,
                          const ListingForm& form = {});
// The printed positions: caption with the column-60 text, rule, the twelve lines of points
// 1 to 12 completed by the right-hand column and the house cusps.
void print_positions_table(pc::Printer& printer, DeskState& state, int k, const RightColumn& right);
// A listing's closing lines.
using ListingClosing = std::function<void(pc::Printer&)>;
// The printed positions listing of chart k: header, table, then the closing lines (two empty
// lines unless the program gives its own); the listing is then complete.
void print_positions_hardcopy(pc::Printer& printer, DeskState& state, int k,
                              const ListingForm& form = {}, const ListingClosing& closing = {});
// The closing block of a tertiary lunar return chart: the operational dates of its return.
void print_operational_dates(pc::Printer& printer, const std::string& from, const std::string& to);

}  // namespace kiro
