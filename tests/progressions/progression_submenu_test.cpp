/*
 * Drives the progression menus with scripted keys and reads back the screen, the printer text and
 * the files. A key in progression_submenu sets tables.u and leads to the result menu, which puts
 * the next view into state.view_mode; the positions and aspects displays replace it with the
 * choice of their own bar, and change_bar exports and asks for the sub-menu again or leaves. These
 * steps share the fixture's state and tables, so the tests that call a display by itself run
 * f.choose first.
 */
#include "programs/progressions/progression_submenu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/angle_format.h"
#include "platform/failure.h"
#include "tests/progressions/fixture.h"
#include "transit_aspects/transit_aspects.h"

namespace kiro::progressions {

using namespace transit_aspects;

namespace {

using testing_support::frame_row;

const std::string kDeg(1, kDegreeSign);

// Formats through the chart's own angle record and so overwrites its mode and texts; call it after
// the display under test has drawn.
std::string sign_form(ProgressionsFixture& f, int k, int i) {
  f.state.chart.angle.mode = kFormatSignForm;
  format_angle(f.state.chart.angle, f.state.chart.positions.LON(k, i), i, f.state.names);
  return f.state.chart.angle.texts.sign_form;
}

// The last frame that shows `text`; "" when none does.
std::string frame_with(const testing_support::ScriptedBackend& backend, const std::string& text) {
  const std::vector<std::string>& frames = backend.frames();
  // Going from the newest frame gives the last state of a screen whose caption appears in several
  // frames.
  for (auto it = frames.rbegin(); it != frames.rend(); ++it) {
    if (it->find(text) != std::string::npos) return *it;
  }
  return "";
}

TEST(ProgressionSubmenu, ScreenOfTheFourKeys) {
  ProgressionsFixture f;
  // Set beforehand so that the 0 expected after M proves a reset and not just an initial value.
  f.state.ephemeris.derived_ready = kProgressedChartsReady;
  f.keys("xm");
  progression_submenu(f.t.machine, f.state, f.tables);
  EXPECT_EQ(f.tables.u, kSubMenuLeft);
  EXPECT_EQ(f.state.ephemeris.derived_ready, 0) << "M leaves no pair for the export";
  for (int row = 1; row <= 4; ++row) EXPECT_EQ(f.at(row, 1, 80), std::string(80, ' ')) << row;
  // The header from row 5, without the aspects caption.
  EXPECT_EQ(f.at(5, 7, 8), "Marriage");
  EXPECT_EQ(f.at(5, 34, 8), "SUB-MENU");
  EXPECT_EQ(f.at(5, 66, 11), "JOHN SAMPLE");
  EXPECT_EQ(f.at(6, 7, 70), std::string(70, '\xcd'));
  EXPECT_EQ(f.at(7, 7, 23), "EVENT DATE : 03/10/2010");
  EXPECT_EQ(f.at(7, 34, 17), "LONG :-  2" + kDeg + "21'00\"") << "the base chart's LONG";
  EXPECT_EQ(f.at(7, 59, 18), "RADIX : 03/10/1985");
  EXPECT_EQ(f.at(8, 7, 22), "  \"   TIME : 12h00m00s");
  EXPECT_EQ(f.at(8, 34, 17), "LAT  :  48" + kDeg + "51'00\"");
  EXPECT_EQ(f.at(8, 62, 14), "UT : 14h30m00s");
  EXPECT_EQ(f.at(9, 7, 70), std::string(70, '\xc4'));
  EXPECT_EQ(f.at(10, 1, 80), std::string(22, ' ') +
                                 "DATE         TIME               DATE         TIME" +
                                 std::string(9, ' '));
  EXPECT_EQ(f.at(11, 7, 70), std::string(70, '\xc4'));
  // Seconds are rounded, not cut: BIJA RE falls at 16.148869 hours, which is 16h 08m 55.93s and
  // shows as 56s.
  const char* rows[] = {
      "BIJA     PRO  04/04/1985    12h51m04s     RE  02/13/1985    16h08m56s",
      "SECOND   PRO  04/04/1985    14h29m22s     RE  02/13/1985    14h30m38s",
      "TERT I   PRO  02/07/1986    19h19m13s     RE  04/10/1984    09h40m47s",
      "TERT II  PRO  01/22/1987    15h09m51s     RE  04/27/1983    13h50m09s",
  };
  for (int n = 0; n < 4; ++n) EXPECT_EQ(f.at(12 + n, 7, 69), rows[n]);
  const std::string bar = " B = BIJA , S = SECOND , 1 = TERT I , 2 = TERT II ";
  EXPECT_EQ(f.at(18, 7, 67), bar + "    MENU ----> M ");
  // The key list takes 50 columns, 7 to 56. Column 57 starts a plain gap, and column 60, the blank
  // before MENU, already has the colour of the menu label.
  EXPECT_EQ(f.attr(18, 7), pc::make_attr(0, 3));
  EXPECT_EQ(f.attr(18, 57), pc::make_attr(7, 0));
  EXPECT_EQ(f.attr(18, 60), pc::make_attr(6, 3));
  EXPECT_EQ(f.screen().fg(), 7);
  EXPECT_EQ(f.screen().bg(), 0);
}

TEST(ProgressionSubmenu, KeysChooseTheSelection) {
  struct Case {
    const char* keys;
    short u;
  };
  // A leading key outside the set, such as 9 in "91", is read and dropped, and letters count in
  // either case.
  const Case cases[] = {
      {"xb", kBija}, {"S", kSecond}, {"91", kTertOne}, {"2", kTertTwo}, {"zM", kSubMenuLeft}};
  for (const Case& c : cases) {
    testing_support::TestMachine t(c.keys);
    EXPECT_EQ(read_submenu_key(t.machine), c.u) << c.keys;
    EXPECT_TRUE(t.backend.keys_exhausted()) << c.keys;
  }
}

TEST(ProgressionResultMenu, BarByViewAndItsKeys) {
  struct Case {
    double view;
    const char* keys;
    const char* bar;  // row 24 from column 11
    double chosen;
  };
  // Each bar leaves out the view it is shown from. In the first case M is passed over and P
  // decides; C gives the menu view from either display.
  const Case cases[] = {
      {kViewMenu, "mp", " POSITIONS ---> P     ASPECTS ---> A     CONTINUE ---> C    ",
       kViewPositions},
      {kViewAspects, "c", " POSITIONS ---> P     CONTINUE ---> C    ", kViewMenu},
      {kViewPositions, "C", " ASPECTS ---> A     CONTINUE ---> C    ", kViewMenu},
  };
  for (const Case& c : cases) {
    ProgressionsFixture f;
    f.state.view_mode = c.view;
    f.keys(c.keys);
    progression_result_menu(f.t.machine, f.state, f.tables);
    const std::string bar = c.bar;
    EXPECT_EQ(f.at(24, 11, static_cast<int>(bar.size())), bar) << c.keys;
    EXPECT_EQ(f.state.view_mode, c.chosen) << c.keys;
    EXPECT_TRUE(f.t.backend.keys_exhausted()) << "M is no key of this bar: " << c.keys;
  }
  ProgressionsFixture f;
  f.keys("c");
  progression_result_menu(f.t.machine, f.state, f.tables);
  EXPECT_EQ(f.attr(24, 51), pc::make_attr(6, 3)) << "CONTINUE";
  EXPECT_EQ(f.attr(24, 68), pc::make_attr(7, 0)) << "the blanks after it";
}

// A asks the orb and puts the progressed longitudes into the moving rows of the search.
TEST(ProgressionResultMenu, AspectsAskTheOrb) {
  ProgressionsFixture f;
  f.choose(kTertTwo);
  // 0 is not taken as an orb, so the question comes again; 90 minutes then give 1.5 degrees.
  f.keys("a0\n90\n");
  progression_result_menu(f.t.machine, f.state, f.tables);
  EXPECT_EQ(f.state.view_mode, kViewAspects);
  EXPECT_EQ(f.tables.search.orb.degrees, 1.5);
  for (int i = 1; i <= kPointLastCusp; ++i) {
    // Row 4 of directed carries the PRO chart and row 7 the RE chart, both indexed by point number
    // as in the position table.
    EXPECT_EQ(f.tables.search.directed[4][i], f.state.chart.positions.LON(kChartEvent, i)) << i;
    EXPECT_EQ(f.tables.search.directed[7][i], f.state.chart.positions.LON(kChartPrenatal, i)) << i;
  }
  EXPECT_EQ(f.at(8, 34, 13), " PLEASE WAIT ");
}

// The return value tells whether the sub-menu is to be shown again: true after X, which has
// written both files by then, false after M.
TEST(ChangeBar, XExportsAtOnceMLeavesForTheMenu) {
  for (const char* keys : {"qx", "M"}) {
    ProgressionsFixture f;
    f.choose(kBija);
    f.t.machine.screen().locate(24, 1);
    // Marks in columns 1 to 79 show how far the bar blanks the row: columns 7 to 76 are cleared,
    // so 6 marks stay on the left and 3 on the right.
    f.t.machine.screen().print(std::string(79, '#'));
    f.keys(keys);
    const bool again = change_bar(f.t.machine, f.state, f.tables);
    // For "M" index 1 is the terminating zero, so reading it is valid and it differs from x.
    const bool x = keys[1] == 'x';
    EXPECT_EQ(again, x) << keys;
    EXPECT_EQ(f.t.drive.exists("HAUS3.IPH"), x) << keys;
    EXPECT_EQ(f.t.drive.exists("HAUS31.IPH"), x) << keys;
    if (!x) {
      EXPECT_EQ(f.state.view_mode, kViewMenu);
    }
    EXPECT_EQ(f.at(24, 1, 80), std::string(6, '#') + std::string(18, ' ') + " CHANGE ---> X " +
                                   "  " + " MENU ---> M " + "  " + std::string(20, ' ') + "### ")
        << "70 blanks from column 7, then the bar from column 25: " << keys;
    EXPECT_EQ(f.attr(24, 25), pc::make_attr(0, 3));
    EXPECT_EQ(f.attr(24, 41), pc::make_attr(7, 0));
    EXPECT_EQ(f.attr(24, 42), pc::make_attr(6, 3));
  }
}

// The PRO chart, then after P the RE chart: each chart's own RAMC, planets and cusps, with
// the birth place beside them (the event was at another place).
TEST(ProgressedPositions, ProThenReChart) {
  ProgressionsFixture f;
  f.choose(kBija);
  // H prints the PRO chart, P goes on to the RE chart and M leaves for the menu.
  f.keys("hpm");
  show_progressed_positions(f.t.machine, f.state, f.tables);
  EXPECT_EQ(f.state.view_mode, kViewMenu);

  const std::string pro = frame_with(f.t.backend, "- BIJA  PRO -");
  ASSERT_NE(pro, "");
  EXPECT_EQ(frame_row(pro, 2).substr(0, 46),
            "      Marriage" + std::string(19, ' ') + "- BIJA  PRO -");
  // substr counts from 0 and f.at from 1, so index 33 in a frame row is column 34 of the screen.
  EXPECT_EQ(frame_row(pro, 4).substr(33, 21), "pro date : 04/04/1985");
  EXPECT_EQ(frame_row(pro, 5).substr(33, 20), " \"  time : 12h51m04s");
  EXPECT_EQ(frame_row(pro, 7).substr(59), "RAMC :  50°48'45\"");

  EXPECT_EQ(f.at(2, 34, 12), "- BIJA  RE -");
  EXPECT_EQ(f.at(4, 34, 21), " re date : 02/13/1985");
  EXPECT_EQ(f.at(5, 34, 20), " \"  time : 16h08m56s");
  EXPECT_EQ(f.at(6, 7, 70), std::string(70, '\xc4'));
  EXPECT_EQ(f.at(7, 12, 41), "LONG          LAT          RA          DE");
  EXPECT_EQ(f.at(7, 60, 17), "RAMC :   4" + kDeg + "28'35\"");
  EXPECT_EQ(f.at(8, 7, 70), std::string(70, '\xc4'));
  EXPECT_EQ(f.at(9, 7, 13), sign_form(f, kChartPrenatal, kPointSun));
  EXPECT_EQ(f.at(9, 60, 12), "PLACE: PARIS") << "the birth place, not the event's LONDON";
  EXPECT_EQ(f.at(10, 60, 17), "LONG :-  2" + kDeg + "21'00\"");
  EXPECT_EQ(f.at(11, 60, 17), "LAT  :  48" + kDeg + "51'00\"");
  EXPECT_EQ(f.at(13, 63, 11), "HOUSE CUSPS");
  for (int i = kPointMC; i <= kPointLastCusp; ++i) {
    EXPECT_EQ(f.at(i + 2, 62, 13), sign_form(f, kChartPrenatal, i)) << "cusp " << i;
  }
  // Unequal MCs make sure that the cusp rows above cannot match by showing the PRO chart.
  EXPECT_NE(sign_form(f, kChartPrenatal, kPointMC), sign_form(f, kChartEvent, kPointMC));
  // The bar under the RE chart has no PRENATAL label.
  const std::string re = frame_with(f.t.backend, "- BIJA  RE -");
  EXPECT_EQ(frame_row(re, 24), "       HARDCOPY ---> H     ASPECTS ---> A     MENU ---> M");

  // H printed the PRO chart with the birth place.
  const std::vector<std::string> printed = lines_of(read_file(f.t.drive.printer()));
  ASSERT_EQ(printed.size(), 21u);
  EXPECT_EQ(printed[0].substr(0, 46), "      Marriage" + std::string(19, ' ') + "- BIJA  PRO -");
  EXPECT_EQ(printed[2].substr(33, 21), "pro date : 04/04/1985");
  EXPECT_EQ(printed[5],
            "           LONG          LAT          RA          DE       RAMC :  50°48'45\"");
  EXPECT_TRUE(printed[7].ends_with("\"   PLACE: PARIS")) << printed[7];
  EXPECT_EQ(printed[19], "");
  EXPECT_EQ(printed[20], "");
}

TEST(ProgressedPositions, LeavesWithTheChoiceOfItsBar) {
  struct Case {
    const char* keys;
    double view;
  };
  // The second P of "pp" is pressed under the RE chart, where it ends the display with the
  // positions view chosen.
  const Case cases[] = {
      {"a", kViewAspects}, {"c", kViewMenu}, {"pp", kViewPositions}, {"pa", kViewAspects}};
  for (const Case& c : cases) {
    ProgressionsFixture f;
    f.choose(kSecond);
    f.keys(c.keys);
    show_progressed_positions(f.t.machine, f.state, f.tables);
    EXPECT_EQ(f.state.view_mode, c.view) << c.keys;
    EXPECT_TRUE(f.t.backend.keys_exhausted()) << c.keys;
  }
}

struct ProgressedAspects : ::testing::Test {
  ProgressionsFixture f;
  void SetUp() override {
    f.choose(kTertOne);
    f.keys("120\n");
    transit_aspects::input_orb_minutes_transits(f.t.machine, f.state.chart, f.tables.search, true);
  }
};

// The list under the header of rows 2 to 8, from row 9 to row 23; lines of both charts with
// their letters and blank direction marks.
TEST_F(ProgressedAspects, ListBelowTheHeader) {
  f.keys("\nc");
  show_progressed_aspects(f.t.machine, f.state, f.tables);
  const std::string list = frame_with(f.t.backend, "SCROLL SCREEN");
  ASSERT_NE(list, "");
  EXPECT_EQ(frame_row(list, 2).substr(0, 51),
            "      Marriage" + std::string(19, ' ') + "- TERT I Aspects -");
  EXPECT_EQ(frame_row(list, 4).substr(33, 21), "pro date : 02/07/1986");
  EXPECT_EQ(frame_row(list, 5).substr(33, 21), " re date : 04/10/1984");
  EXPECT_EQ(frame_row(list, 7), "                               ASPECTS             ASP      ORB");
  bool pro = false, re = false;
  for (int row = 9; row <= 23; ++row) {
    // The text is read from column 7, so index 35, the chart letters, is column 42 and index 47,
    // the direction marks, is column 54.
    const std::string line = f.at(row, 7, 59);
    ASSERT_NE(line, std::string(59, ' ')) << "row " << row << " of a list of more than 15";
    const std::string letters = line.substr(35, 8);
    pro = pro || letters == " pro/R  ";
    re = re || letters == "  re/R  ";
    EXPECT_TRUE(letters == " pro/R  " || letters == "  re/R  ") << line;
    EXPECT_EQ(line.substr(47, 4), "    ") << "blank direction marks: " << line;
  }
  // A line passes with either set of letters, so this makes sure that both charts contribute.
  EXPECT_TRUE(pro && re);
  EXPECT_EQ(frame_row(list, 24),
            "  SCROLL SCREEN --→ [↓] or [↑] , PgDn or PgUp , End or Home    Cont.--→ RETURN");
  EXPECT_EQ(f.tables.search.hits.counter, 0) << "cleared when left";
}

TEST_F(ProgressedAspects, PointSearchBelowTheHeader) {
  // Return leaves the list, D opens the point search, SU with Return names the Sun and C
  // continues.
  f.keys("\ndsu\nc");
  show_progressed_aspects(f.t.machine, f.state, f.tables);
  const std::string found = frame_with(f.t.backend, "Search for DIRECTIONS");
  EXPECT_EQ(frame_row(found, 7), "                               ASPECTS             ASP      ORB");
  // The loop below stops at the first empty row, so an empty result would pass without this check.
  EXPECT_NE(frame_row(found, 9), "");
  for (int row = 9; !frame_row(found, row).empty() && row < 24; ++row) {
    EXPECT_NE(frame_row(found, row).find("SUN"), std::string::npos) << frame_row(found, row);
  }
}

TEST_F(ProgressedAspects, MUnderTheListAndEscInTheViewer) {
  f.keys("\nm");
  show_progressed_aspects(f.t.machine, f.state, f.tables);
  EXPECT_EQ(f.state.view_mode, kViewMenu);

  // The second call runs on the same fixture: the orb of SetUp still holds, and Esc ends the
  // program from inside the list by an exception.
  f.keys("\x1b");
  // Odd colours are set first, so 7 on 0 afterwards shows that they are reset before the exception
  // gets out.
  f.t.machine.screen().color(3, 5);
  EXPECT_THROW(show_progressed_aspects(f.t.machine, f.state, f.tables), pc::ProgramEnd);
  EXPECT_EQ(f.screen().fg(), 7);
  EXPECT_EQ(f.screen().bg(), 0);
  // The scroll help in yellow on blue, its continuation part in yellow on brown.
  EXPECT_EQ(f.attr(24, 2), pc::make_attr(14, 1));
  EXPECT_EQ(f.attr(24, 63), pc::make_attr(14, 6));
}

// The whole job: X after a key exports its pair and shows the sub-menu again; M there leaves
// no pair; M in the change bar keeps the pair of the key shown.
TEST(ProgressionSubmenu, ExportOfTheKeysShown) {
  ProgressionsFixture f;
  // B chooses BIJA, C passes the result menu, X exports and returns to the sub-menu, and M leaves
  // it. The files stay although the pair is no longer ready.
  f.keys("bcxm");
  progression_submenu(f.t.machine, f.state, f.tables);
  EXPECT_EQ(f.t.drive.read("COKE.SEQ"), " 3\r\n");
  EXPECT_TRUE(f.t.drive.exists("HAUS3.IPH"));
  EXPECT_EQ(f.tables.u, kSubMenuLeft);
  EXPECT_EQ(f.state.ephemeris.derived_ready, 0);
  EXPECT_EQ(f.at(5, 34, 8), "SUB-MENU") << "the sub-menu was shown again after X";

  // 1 casts TERT I, P shows the positions, the first M leaves them and the second answers the
  // change bar, so u and the ready flag survive for a later export.
  f.keys("1pmm");
  progression_submenu(f.t.machine, f.state, f.tables);
  EXPECT_EQ(f.tables.u, kTertOne);
  EXPECT_EQ(f.state.ephemeris.derived_ready, kProgressedChartsReady);
  EXPECT_EQ(f.state.view_mode, kViewMenu);
  EXPECT_FALSE(f.t.drive.exists("HAUS5.IPH")) << "written by the next main menu";
  EXPECT_TRUE(f.t.backend.keys_exhausted());
}

}  // namespace
}  // namespace kiro::progressions
