/*
 * Checks a chart's position listings on the 80-column screen and on paper, and the key bars shown
 * with them. set_up_listing fills a DeskState with round values, and line, point_text and
 * cusp_text build the texts those values must give at fixed columns. The listing tests fill the
 * state, draw or print, then compare rows. The key bar tests feed a string of keys to a
 * DeskFixture and look at the recorded frames and at what is left in the state.
 */
#include "desk/listings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/angles.h"
#include "platform/cp437.h"
#include "tests/desk/desk_fixture.h"

namespace kiro {
namespace {

using desk_testing::DeskFixture;
using testing_support::frame_row;

// Byte 248 is the degree sign in code page 437. It takes one byte there, so a string's length
// equals its width in columns.
const std::string kDeg(1, static_cast<char>(248));

// A line of texts each placed at its column (1-based), blanks between them.
std::string line(std::initializer_list<std::pair<int, std::string>> texts) {
  std::string out;
  for (const auto& [col, text] : texts) {
    // Columns must ascend: resize pads up to the column before col, but it would also cut a text
    // that already runs past it. For {{7, title}, {57, name}} it makes 6 blanks, then pads the
    // title to 56.
    out.resize(static_cast<size_t>(col - 1), ' ');
    out += text;
  }
  return out;
}

// A chart with point i at 15 degrees 30 minutes of sign i (cusps 13 to 18 in signs 1 to 6) and
// fixed latitude, RA and DE, its place and displays, and the listing texts of a tertiary lunar
// return chart.
void set_up_listing(DeskState& s, int k, const std::string& place) {
  for (int i = 1; i <= 18; ++i) {
    // Point 2 lies at 30 + 15.5 = 45.5, in sign 2. From 13 on the remainder starts again at 0, so
    // cusp 18 is at 165.5 in sign 6. In the listing 1.25 shows as 1 degree 15 minutes and 43.2 as
    // 43 degrees 12.
    s.chart.positions.LON(k, i) = 30 * ((i - 1) % 12) + 15.5;
    s.chart.positions.LAT(k, i) = 1.25;
    s.chart.positions.RA(k, i) = 43.2;
    s.chart.positions.DE(k, i) = -16.5;
  }
  ChartRecord& c = s.chart.record(k);
  c.place = place;
  c.long_display = "LONG :-  6" + kDeg + "38'49\"";
  c.lat_display = "LAT  :  49" + kDeg + "45'14\"";
  s.chart.base_name = "Anna Maria Beispiel!";  // 20 characters
  ChartRecord& base = s.chart.record(0);
  base.date_display = "RADIX : 05/17/1950";
  base.ut_display = "UT : 14h30m00s";
  s.listing.title = "TERT 1   LUNAR RETURN , Sid.       Current";
  s.listing.left = {"EVENT DATE : 06/15/1990", "  \"   TIME : 10h30m00s"};
  s.listing.middle = {" date : 03/04/1951", " time : 11h02m13s"};
  s.listing.column60 = "RAMC : 123" + kDeg + "45'00\"";
}

// The table part of point i's line as set_up_listing fills it.
std::string point_text(const DeskState& s, int i) {
  // Gives 50 columns: 13 for name and longitude, 12 for latitude, 13 for RA and 12 for DE. The
  // sign is cut from the 24-character SignAbbrevs at 2 * (i - 1), so point 3 reads offset 4, GE; i
  // has to stay within 1 to 12.
  return s.names.PointNames[i].substr(0, 2) + " 15" +
         s.names.SignAbbrevs.substr(static_cast<size_t>(2 * (i - 1)), 2) + "30'00\"" + "  + 1" +
         kDeg + "15'00\"" + "    43" + kDeg + "12'00\"" + "  -16" + kDeg + "30'00\"";
}

// The first 13 columns of point_text, for a cusp. The offset wraps at 24 because cusps are
// numbered from 13: cusp 13 gives 24 % 24 = 0, AR, and cusp 18 gives 34 % 24 = 10, VI.
std::string cusp_text(const DeskState& s, int i) {
  return s.names.PointNames[i].substr(0, 2) + " 15" +
         s.names.SignAbbrevs.substr(static_cast<size_t>(2 * (i - 1) % 24), 2) + "30'00\"";
}

// View mode 1 draws a single rule on row 5, mode 2 adds the caption and a second rule on rows 6
// and 7, and mode 5 has none of them. The cursor must end on the row after the last one drawn.
TEST(ListingHeader, RulesByViewModeAndTheNameEndingAtColumn76) {
  struct Case {
    double view_mode;
    bool rule, caption;
    int next_row;
  };
  const Case cases[] = {{1, true, false, 6}, {2, true, true, 8}, {5, false, false, 5}};
  for (const Case& c : cases) {
    DeskFixture f;
    set_up_listing(f.state, 2, "Graz");
    f.state.view_mode = c.view_mode;
    show_listing_header(f.screen(), f.state);
    pc::Screen& s = f.screen();
    EXPECT_EQ(s.text_at(1, 1, 76), line({{7, f.state.listing.title}, {57, "Anna Maria Beispiel!"}}))
        << c.view_mode;
    EXPECT_EQ(s.text_at(2, 7, 70), fn_rule_double(70)) << c.view_mode;
    EXPECT_EQ(s.text_at(3, 1, 76), line({{7, "EVENT DATE : 06/15/1990"},
                                         {34, " date : 03/04/1951"},
                                         {59, "RADIX : 05/17/1950"}}))
        << c.view_mode;
    EXPECT_EQ(
        s.text_at(4, 1, 75),
        line({{7, "  \"   TIME : 10h30m00s"}, {34, " time : 11h02m13s"}, {62, "UT : 14h30m00s"}}))
        << c.view_mode;
    EXPECT_EQ(s.text_at(5, 7, 70), c.rule ? fn_rule_single(70) : fn_blanks(70)) << c.view_mode;
    EXPECT_EQ(s.text_at(6, 32, 32), c.caption ? kAspectsCaption : fn_blanks(32)) << c.view_mode;
    EXPECT_EQ(s.text_at(7, 7, 59), c.caption ? fn_rule_single(59) : fn_blanks(59)) << c.view_mode;
    EXPECT_EQ(s.row(), c.next_row) << c.view_mode;
  }
}

// Title row 2 moves the header down by one and the third row adds another, so the rule that stands
// on row 5 by default comes on row 7 and the caption on row 8.
TEST(ListingHeader, ProgramFormMovesTheTitleAndDecidesTheRules) {
  DeskFixture f;
  set_up_listing(f.state, 2, "Graz");
  f.state.listing.title = "RADIX  PLANETS";
  f.state.listing.second_title = "POSITIONS";
  f.state.listing.third_row = HeaderRow{"Precession : 1", "  \"  RAMC : 2", "RAMC : 3", 60};
  f.state.view_mode = 1;
  ListingForm form;
  form.title_row = 2;
  // Mode 1 alone would give the rule without the caption, so a caption on row 8 shows that this
  // callback replaces the choice by view mode.
  form.rules = [](const DeskState&) { return HeaderRules{true, true}; };
  show_listing_header(f.screen(), f.state, form);
  EXPECT_EQ(f.screen().row_text(1), fn_blanks(80));
  EXPECT_EQ(f.screen().text_at(2, 7, 14), "RADIX  PLANETS");
  EXPECT_EQ(f.screen().text_at(2, 34, 9), "POSITIONS");
  EXPECT_EQ(f.screen().text_at(2, 57, 20), "Anna Maria Beispiel!");
  EXPECT_EQ(f.screen().text_at(6, 60, 8), "RAMC : 3");
  EXPECT_EQ(f.screen().text_at(7, 7, 70), fn_rule_single(70));
  EXPECT_EQ(f.screen().text_at(8, 32, 32), kAspectsCaption);
}

// The place has 17 columns from column 60. "PLACE: " takes 7, so 10 characters just fit with the
// label, 11 would need 18 and lose it, and a place longer than 17 is cut.
TEST(PositionsScreen, TableRowsAndThePlaceRule) {
  struct Case {
    const char* place;
    const char* shown;
    short row_offset;
  };
  const Case cases[] = {
      {"Klagenfurt", "PLACE: Klagenfurt", 1},                 // 10 characters: with the label
      {"Wiener Neus", "Wiener Neus", 1},                      // 11: the place alone
      {"Sankt Poelten an der Trai", "Sankt Poelten an ", 2},  // 25: its first 17
  };
  for (const Case& c : cases) {
    DeskFixture f;
    set_up_listing(f.state, 2, c.place);
    f.state.listing.row_offset = c.row_offset;
    const int R = c.row_offset;
    pc::Screen& s = f.screen();
    s.locate(R + 5, 1);
    show_positions_screen(s, f.state, 2);
    EXPECT_EQ(s.text_at(R + 5, 12, 41), kPositionsCaption) << c.place;
    EXPECT_EQ(s.text_at(R + 5, 60, 17), "RAMC : 123" + kDeg + "45'00\"") << c.place;
    EXPECT_EQ(s.text_at(R + 6, 7, 70), fn_rule_single(70)) << c.place;
    for (int i = 1; i <= 12; ++i)
      EXPECT_EQ(s.text_at(R + 6 + i, 7, 50), point_text(f.state, i)) << i;
    EXPECT_EQ(s.text_at(R + 7, 60, 21),
              std::string(c.shown) + fn_blanks(21 - std::string(c.shown).size()))
        << c.place;
    EXPECT_EQ(s.text_at(R + 8, 60, 17), "LONG :-  6" + kDeg + "38'49\"") << c.place;
    EXPECT_EQ(s.text_at(R + 9, 60, 17), "LAT  :  49" + kDeg + "45'14\"") << c.place;
    EXPECT_EQ(s.text_at(R + 11, 63, 11), kHouseCusps) << c.place;
    EXPECT_EQ(s.text_at(R + 12, 62, 13), fn_rule_single(13)) << c.place;
    // Cusp i stands on row R + i and point i on row R + 6 + i, so cusps 13 to 18 share the rows of
    // points 7 to 12.
    for (int i = 13; i <= 18; ++i) EXPECT_EQ(s.text_at(R + i, 62, 13), cusp_text(f.state, i)) << i;
    EXPECT_FALSE(s.cursor_visible());
  }
}

TEST(PrintedListing, ColumnsOfTheHeaderTablePlaceAndCusps) {
  DeskFixture f;
  set_up_listing(f.state, 2, "Wiener Neustadt");
  print_positions_hardcopy(f.machine().printer(), f.state, 2, {}, [](pc::Printer& p) {
    print_operational_dates(p, "03/04/1951", "04/01/1951");
  });
  std::vector<std::string> expected = {
      line({{7, f.state.listing.title}, {57, "Anna Maria Beispiel!"}}),
      line({{7, fn_rule_double(70)}}),
      line(
          {{7, "EVENT DATE : 06/15/1990"}, {34, " date : 03/04/1951"}, {59, "RADIX : 05/17/1950"}}),
      line({{7, "  \"   TIME : 10h30m00s"}, {34, " time : 11h02m13s"}, {62, "UT : 14h30m00s"}}),
      line({{7, fn_rule_single(70)}}),
      line({{12, kPositionsCaption}, {60, "RAMC : 123" + kDeg + "45'00\""}}),
      line({{7, fn_rule_single(70)}}),
      line({{7, point_text(f.state, 1)}, {60, "Wiener Neustadt"}}),
      line({{7, point_text(f.state, 2)}, {60, "LONG :-  6" + kDeg + "38'49\""}}),
      line({{7, point_text(f.state, 3)}, {60, "LAT  :  49" + kDeg + "45'14\""}}),
      line({{7, point_text(f.state, 4)}}),
      line({{7, point_text(f.state, 5)}, {63, "HOUSE CUSPS"}}),
      line({{7, point_text(f.state, 6)}, {62, fn_rule_single(13)}}),
  };
  for (int i = 7; i <= 12; ++i)
    expected.push_back(line({{7, point_text(f.state, i)}, {62, cusp_text(f.state, i + 6)}}));
  expected.push_back("");
  expected.push_back(line({{7, "Operational Date : from  03/04/1951  to  04/01/1951"}}));
  expected.push_back(line({{7, fn_rule_double(18)}}));
  expected.push_back("");
  expected.push_back("");

  const std::vector<std::string> printed = testing_support::lines_of(
      testing_support::read_file(f.t.drive.printer()), testing_support::LineEnd::kKeepCr);
  ASSERT_EQ(printed.size(), expected.size());
  for (size_t n = 0; n < expected.size(); ++n) {
    // Columns are counted on code page 437 bytes, so a line is converted only after it is built:
    // in UTF-8 the degree sign takes two bytes. Trailing blanks are not expected on paper.
    std::string want = pc::cp437_to_utf8(expected[n]);
    while (!want.empty() && want.back() == ' ') want.pop_back();
    EXPECT_EQ(printed[n], want) << "line " << n + 1;
  }
}

// M or C leaves view mode 0, S or A leaves 2, and P leaves it at 1 but sets prenatal_requested.
// Lower-case s and c work as well, and the unknown x is passed over. For chart 3 the PRENATAL
// label is gone, yet P still works.
TEST(PositionsKeyBar, LabelsAndWhatEachKeyLeaves) {
  struct Case {
    const char* what;
    bool aspects_bar;
    int chart;
    const char* keys;
    const char* first_bar;  // row 24 as the bar first stands
    double view_mode;       // afterwards (the caller set 1)
    int prints;
    double prenatal;
    int submenus;
  };
  const Case cases[] = {
      {"menu", false, 2, "xM",
       "       HARDCOPY ---> H    PRENATAL ---> P    SUB-MENU ---> S    MENU ---> M", 0, 0, 0, 0},
      {"prenatal chart shown", false, 3, "P",
       "       HARDCOPY ---> H    SUB-MENU ---> S    MENU ---> M", 1, 0, 1, 0},
      {"sub-menu", false, 2, "s", nullptr, 2, 0, 0, 1},
      {"print twice", false, 2, "HHM", nullptr, 0, 2, 0, 0},
      {"aspects", true, 2, "A",
       "       HARDCOPY ---> H     ASPECTS ---> A     PRENATAL ---> P     MENU ---> M", 2, 0, 0, 0},
      {"continue", true, 3, "c", "       HARDCOPY ---> H     ASPECTS ---> A     MENU ---> M", 0, 0,
       0, 0},
  };
  for (const Case& c : cases) {
    DeskFixture f(c.keys);
    f.state.view_mode = 1;
    int prints = 0, submenus = 0;
    auto print = [&] { ++prints; };
    PositionsBar bar = c.aspects_bar ? aspects_positions_bar(print)
                                     : submenu_positions_bar(print, [&] { ++submenus; });
    positions_footer_menu(f.machine(), f.state, c.chart, bar);
    const auto& frames = f.t.backend.frames();
    if (c.first_bar != nullptr) {
      EXPECT_EQ(frame_row(frames.front(), 24), c.first_bar) << c.what;
    }
    EXPECT_EQ(f.state.view_mode, c.view_mode) << c.what;
    EXPECT_EQ(prints, c.prints) << c.what;
    EXPECT_EQ(f.state.prenatal_requested, c.prenatal) << c.what;
    EXPECT_EQ(submenus, c.submenus) << c.what;
    EXPECT_EQ(f.state.hardcopy_done, 0) << c.what;
    EXPECT_EQ(f.screen().text_at(24, 7, 72), fn_blanks(72)) << c.what;
  }
}

// The first H prints and brings the bar back without its label, so the other labels move left. H
// itself stays active: the same keys give two prints in the test above.
TEST(PositionsKeyBar, AfterPrintingTheBarComesBackWithoutHardcopy) {
  DeskFixture f("HHM");
  positions_footer_menu(f.machine(), f.state, 2, submenu_positions_bar([] {}, [] {}));
  const auto& frames = f.t.backend.frames();
  ASSERT_GE(frames.size(), 2u);
  EXPECT_EQ(frame_row(frames[0], 24).substr(0, 24), "       HARDCOPY ---> H  ");
  EXPECT_EQ(frame_row(frames[1], 24), "       PRENATAL ---> P    SUB-MENU ---> S    MENU ---> M");

  // The colours of the labels and the gaps, while the bar waits.
  DeskFixture g;
  // This fixture has no keys, so the wait for one ends in a failure before the bar is blanked, and
  // the screen can be read as it stood. No key reaches the empty callbacks.
  desk_testing::failure_of(
      [&] { positions_footer_menu(g.machine(), g.state, 2, submenu_positions_bar({}, {})); });
  const pc::Screen& s = g.screen();
  // A label is coloured one column beyond its text on both sides. HARDCOPY ---> H covers 8 to 22,
  // so 7 and 23 have its colour; 24 lies in the gap; 26, 45 and 64 come just before the next
  // labels and 76 just after the last.
  const struct {
    int col, fg, bg;
  } cells[] = {{7, 1, 3}, {23, 1, 3}, {24, 7, 0}, {26, 0, 3}, {45, 5, 3}, {64, 6, 3}, {76, 6, 3}};
  for (const auto& c : cells) {
    EXPECT_EQ(s.cell(24, c.col).foreground(), c.fg) << c.col;
    EXPECT_EQ(s.cell(24, c.col).background(), c.bg) << c.col;
  }
  EXPECT_TRUE(s.cursor_visible());
}

// P leaves view mode 1 and S leaves 2, while the x before p is passed over. The bar stands on row
// 21 and is blanked once a key is accepted.
TEST(LunarKeyBar, PositionsOrSubMenu) {
  const std::pair<const char*, double> cases[] = {{"xp", 1}, {"S", 2}};
  for (const auto& [keys, view_mode] : cases) {
    DeskFixture f(keys);
    lunar_footer_menu(f.machine(), f.state);
    EXPECT_EQ(frame_row(f.t.backend.frames().front(), 21),
              "       HARDCOPY ---> [PrtSc]     POSITIONS ---> P     SUB-MENU ---> S")
        << keys;
    EXPECT_EQ(f.state.view_mode, view_mode) << keys;
    EXPECT_EQ(f.screen().text_at(21, 7, 70), fn_blanks(70)) << keys;
  }
}

}  // namespace
}  // namespace kiro
