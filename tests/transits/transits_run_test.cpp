/*
 * Drives the transits screens from the result bar to the printer by queued keys. The result bar
 * chooses positions, aspects or the menu, and transits_run goes on through the screens until the
 * view mode is back at the menu. The fixture must have its base planets and derived charts set up
 * before a run. Each test then compares the last screen, the exception or the printer's file, and
 * most also check that no key was left over, which shows that the screens asked for exactly the
 * keys expected.
 */
#include "programs/transits/transits_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/failure.h"
#include "tests/transits/transit_fixture.h"

namespace kiro::transits {
namespace {

// The bar leaves out the view already shown, so the positions view offers only aspects and menu. A
// needs an orb as well, hence the 30 and Enter after it.
TEST(TransitResultMenu, BarByViewModeAndKeys) {
  struct Case {
    double view_mode;
    const char* keys;
    const char* bar;  // row 24 while the bar waits for its key
    double chosen;
  };
  const Case cases[] = {
      {kViewMenu, "p", "           POSITIONS ---> P     ASPECTS ---> A     MENU ---> M",
       kViewPositions},
      {kViewPositions, "xm", "                      ASPECTS ---> A     MENU ---> M", kViewMenu},
      {kViewAspects, "a30\n", "           POSITIONS ---> P     MENU ---> M", kViewAspects},
  };
  for (const Case& c : cases) {
    TransitFixture f;
    f.state.view_mode = c.view_mode;
    f.keys(c.keys);
    transit_result_menu(f.t.machine, f.state, f.tables);
    EXPECT_FALSE(f.keys_left()) << c.keys;
    EXPECT_EQ(f.state.view_mode, c.chosen) << c.keys;
    // The first frame is compared because later ones may already show the orb question or a
    // changed row.
    EXPECT_EQ(testing_support::frame_row(f.t.backend.frames().front(), 24), c.bar) << c.keys;
  }
  TransitFixture f;
  f.keys("a30\n");
  transit_result_menu(f.t.machine, f.state, f.tables);
  // 30 minutes / 60 = 0.5 degrees.
  EXPECT_EQ(f.tables.search.orb.degrees, 0.5) << "A asks for the orb";
}

// An M pressed under the aspect list is kept in last_key and counts as the answer here. No key is
// queued, so the routine must return without waiting for one.
TEST(TransitResultMenu, LastKeyMSkipsTheBar) {
  for (const char* last : {"M", "m"}) {
    TransitFixture f;
    f.state.view_mode = kViewAspects;
    f.tables.search.last_key = last;
    transit_result_menu(f.t.machine, f.state, f.tables);
    EXPECT_EQ(f.state.view_mode, kViewMenu);
    EXPECT_EQ(f.at(24, 1, 80), std::string(80, ' ')) << "nothing drawn";
  }
}

// Item 5 on the loaded radix and event, the derived charts set up.
struct TransitsRun : ::testing::Test {
  TransitFixture f;
  // The derived charts are computed before every test, since transits_run is called directly here,
  // without the dispatch in front of it.
  void SetUp() override { f.setup(); }
  // The printer's file is read whole, with the output of all runs so far.
  std::vector<std::string> printed() { return lines_of(read_file(f.t.drive.printer())); }
};

TEST_F(TransitsRun, WaysThroughTheScreens) {
  struct Case {
    const char* keys;
    const char* title;  // row 1 from column 7 when item 5 was left
  };
  // The first P shows the current chart and the second the prenatal one; a further P leaves the
  // prenatal screen in place. In the aspect cases the first Enter ends the orb and the second
  // closes the hit list, which brings up the key bar below it.
  const Case cases[] = {
      {"m", ""},
      {"pm", "TRANSITS current"},
      {"pc", "TRANSITS current"},
      {"ppm", "TRANSITS prenatal"},
      {"ppxpm", "TRANSITS prenatal"},
      // M under the aspect list leaves at once: the result bar would wait for another key.
      {"pa30\n\nm", "Marriage"},
      {"a30\n\ncm", "Marriage"},
      {"a30\n\ncpm", "TRANSITS current"},
  };
  for (const Case& c : cases) {
    // A new fixture for each case keeps the title of one case from standing on the screen of the
    // next.
    TransitFixture g;
    g.setup();
    g.keys(c.keys);
    transits_run(g.t.machine, g.state, g.tables);
    EXPECT_FALSE(g.keys_left()) << c.keys;
    EXPECT_EQ(g.state.view_mode, kViewMenu) << c.keys;
    const std::string title = c.title;
    EXPECT_EQ(g.at(1, 7, static_cast<int>(title.size())), title) << c.keys;
  }
}

TEST_F(TransitsRun, PositionsOfBothCharts) {
  f.keys("pppm");
  transits_run(f.t.machine, f.state, f.tables);
  // The last screen is chart 3's, under the prenatal labels.
  EXPECT_EQ(f.at(1, 34, 9), "POSITIONS");
  EXPECT_EQ(f.at(3, 7, 23), "EVENT DATE : 03/10/2010");
  // The prenatal date lies as far before the birth as the event lies after it: 2010 - 1985 = 25
  // years, and 1985 - 25 = 1960.
  EXPECT_EQ(f.at(3, 34, 22), "pren.date : 03/10/1960");
  EXPECT_EQ(f.at(4, 34, 21), "  \"  time : 17h00m00s");
  EXPECT_EQ(f.at(5, 7, 70), std::string(70, '\xc4'));
  EXPECT_EQ(f.at(6, 12, 4), "LONG") << "no aspects caption over the positions";
  EXPECT_EQ(f.at(6, 60, 17), f.state.chart.record(3).ramc_display);
  EXPECT_EQ(f.state.chart.record(3).ramc_display.substr(0, 7), "RAMC : ")
      << "no chart title in front";
  EXPECT_EQ(f.at(8, 60, 13), "PLACE: LONDON");
  EXPECT_EQ(f.at(9, 60, 7), "LONG : ");
  EXPECT_EQ(f.at(24, 11, 45), "            ASPECTS ---> A     MENU ---> M   ");
}

TEST_F(TransitsRun, EscapeInTheListEndsTheProgram) {
  // Escape comes after the orb, when the hit list is waiting; the exception must pass through
  // transits_run to the caller.
  f.keys("a30\n\x1b");
  EXPECT_THROW(transits_run(f.t.machine, f.state, f.tables), pc::ProgramEnd);
}

TEST_F(TransitsRun, PrintedPositionsAndAspects) {
  // H under chart 2's positions, M; then the aspects printed from the list bar.
  f.keys("phm");
  transits_run(f.t.machine, f.state, f.tables);
  f.keys(
      "a60\n\nhc"
      "m");
  transits_run(f.t.machine, f.state, f.tables);
  const std::vector<std::string> p = printed();
  ASSERT_GE(p.size(), 21u);
  EXPECT_EQ(p[0], "      TRANSITS current           POSITIONS                       JOHN SAMPLE");
  EXPECT_EQ(p[2], "      EVENT DATE : 03/10/2010                             RADIX : 03/10/1985");
  EXPECT_EQ(p[5].substr(0, 66),
            "           LONG          LAT          RA          DE       RAMC : ");
  EXPECT_EQ(p[7].substr(0, 11), "      SU 19");
  EXPECT_NE(p[7].find("PLACE: LONDON"), std::string::npos);
  EXPECT_EQ(p[19], "");
  EXPECT_EQ(p[20], "");
  // The aspects: header, caption, rule, every hit in the sorted order, three empty lines.
  const size_t a = 21;
  ASSERT_GT(p.size(), a + 7);
  EXPECT_EQ(p[a], "      Marriage                   TRANSITS/PRENATAL               JOHN SAMPLE");
  EXPECT_EQ(p[a + 2],
            "      EVENT DATE : 03/10/2010    pren.date : 03/10/1960   RADIX : 03/10/1985");
  EXPECT_EQ(p[a + 5], "                               ASPECTS             ASP      ORB");
  // Seven heading lines stand before the hits and three empty ones after them: a file of 50 lines
  // would hold 50 - 28 - 3 = 19 hits.
  const size_t hits = p.size() - (a + 7) - 3;
  EXPECT_GT(hits, 15u);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(p[p.size() - 1 - i], "") << i;
  EXPECT_NE(p[a + 7].find("/R   "), std::string::npos);
}

}  // namespace
}  // namespace kiro::transits
