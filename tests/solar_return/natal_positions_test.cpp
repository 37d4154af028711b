// The natal charts: their planets read from the planet files or computed and written, and
// their positions pages with the key bar and the printout.
#include "programs/solar_return/natal_positions.h"

#include <gtest/gtest.h>

#include "engine/angle_format.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "tests/solar_return/solar_fixture.h"

namespace kiro::solar_return {
namespace {

using testing::SolarReturnFixture;
using testing::trimmed;

// A planet file whose body i stands at 10i + `base` degrees, latitude i / 10, of `lines` lines.
std::string planet_file(double base, int lines = kBodyCount) {
  // Bases such as 0.5 and 0.25 are exact in binary, so the longitudes survive the trip through
  // text and can be compared with EXPECT_EQ. Body 3 with base 0.5 gives 30.5 and latitude 0.3.
  std::string text;
  for (int i = 1; i <= lines; ++i) {
    text += pc::LineBuilder().number(10 * i + base).zone().number(i / 10.0).str() + "\r\n";
  }
  return text;
}

TEST(NatalPlanets, StoredPositionsAreReadForTheSelectedCharts) {
  // Selector 9 takes both charts, 8 the epoch alone and 7 the radix alone.
  const struct {
    double selector;
    bool radix, epoch;
  } cases[] = {{9, true, true}, {8, false, true}, {7, true, false}};
  for (const auto& c : cases) {
    SolarReturnFixture f(c.selector);
    // With this flag at 1 the load takes the planets from the files instead of computing them.
    f.state.menu.positions_stored = 1;
    // Only the files of the charts taking part are there.
    if (c.radix) f.t.drive.write("PL_RADIX.SEQ", planet_file(0.5));
    if (c.epoch) f.t.drive.write("PL_EPOCH.SEQ", planet_file(0.25));
    f.load();
    SCOPED_TRACE(c.selector);
    // Row 3 is where a computing load prints WORKING PLANETS, so an empty row shows that the files
    // were used.
    EXPECT_EQ(trimmed(f.row(3)), "") << "nothing computed";
    const PositionTable& p = f.state.chart.positions;
    // Body 3 stands at 10 * 3 + base; a chart that does not take part keeps its zeros.
    EXPECT_EQ(p.LON(0, 3), c.radix ? 30.5 : 0);
    EXPECT_EQ(p.LON(1, 3), c.epoch ? 30.25 : 0);
    // Body 10 is picked because 10 / 10.0 is exactly 1.
    EXPECT_EQ(p.LAT(1, 10), c.epoch ? 1 : 0);
    // The file holds longitudes and latitudes of the bodies alone, so a right ascension here must
    // have been derived after the reading.
    EXPECT_EQ(p.RA(0, kPointFortune) != 0, c.radix)
        << "the Part of Fortune and the equatorial positions";
    EXPECT_EQ(p.RA(1, kPointFortune) != 0, c.epoch);
  }
}

TEST(NatalPlanets, AMissingOrShortPlanetFileEndsTheProgram) {
  // One line fewer than kBodyCount: bodies 1 to 9 are complete and the read for body 10 finds
  // nothing.
  const std::string nine_lines = planet_file(0.25, kBodyCount - 1);
  const struct {
    const char* what;
    std::string epoch_file;  // empty: no file
    std::string report;
  } cases[] = {
      {"two lines", "1 0\r\n2 0\r\n", "input past end of file: D:PL_EPOCH.SEQ"},
      {"nine lines", nine_lines, "input past end of file: D:PL_EPOCH.SEQ"},
      {"a tenth line without its latitude", nine_lines + "100.25\r\n",
       "input past end of file: D:PL_EPOCH.SEQ"},
      {"missing", "", "file not found: D:PL_EPOCH.SEQ"},
      {"ten lines", planet_file(0.25), ""},
  };
  for (const auto& c : cases) {
    SolarReturnFixture f(9);
    f.state.menu.positions_stored = 1;
    // The radix file is complete in every case, so a reported failure can come from the epoch file
    // alone.
    f.t.drive.write("PL_RADIX.SEQ", planet_file(0.5));
    if (!c.epoch_file.empty()) f.t.drive.write("PL_EPOCH.SEQ", c.epoch_file);
    // Stays empty when the load returns normally, which is what the ten-line case expects.
    std::string report;
    try {
      f.load();
    } catch (const pc::Failure& e) {
      report = e.what();
    }
    EXPECT_EQ(report, c.report) << c.what;
  }
}

TEST(NatalPlanets, ComputedPositionsAreWrittenWithTheirProgress) {
  SolarReturnFixture f(9);
  f.load();
  EXPECT_EQ(f.screen().text_at(3, 10, 15), "WORKING PLANETS");
  EXPECT_EQ(f.screen().text_at(3, 30, 6), "RADIX ");
  EXPECT_EQ(f.screen().text_at(3, 43, 6), "EPOCH ");
  // Two columns per chart: 28 and 33 under RADIX, 41 and 46 under EPOCH. The bodies run down from
  // row 5 to row 14, one row each.
  for (int col : {28, 33, 41, 46}) {
    EXPECT_EQ(f.screen().text_at(5, col, 3), "SUN") << col;
    EXPECT_EQ(f.screen().text_at(14, col, 3), "PLU") << col;
  }
  // The load itself sets the flag, so a later load can read the files just written.
  EXPECT_EQ(f.state.menu.positions_stored, 1);
  for (int k : {0, 1}) {
    pc::InputFile file(f.t.drive.read(k == 0 ? "PL_RADIX.SEQ" : "PL_EPOCH.SEQ"));
    // The comparison is exact: each number in the file must read back as the very double held in
    // the table, longitude before latitude.
    for (int i = 1; i <= kBodyCount; ++i) {
      EXPECT_EQ(file.read_number(), f.state.chart.positions.LON(k, i)) << k << " " << i;
      EXPECT_EQ(file.read_number(), f.state.chart.positions.LAT(k, i)) << k << " " << i;
    }
    EXPECT_NE(f.state.chart.positions.DE(k, kPointFortune), 0) << k;
  }
  EXPECT_EQ(f.t.machine.printer().destination(), f.t.drive.printer().string());
}

// Both charts: the radix page offers EPOCH; E shows the epoch's positions, RAMC and place beside
// the radix's date, time and coordinates; its printout has the radix's place.
TEST(NatalPositionsPages, RadixThenEpochWithTheHeaderChartTexts) {
  // The x is taken without effect, E turns to the epoch page, the two H print it twice and M
  // leaves.
  SolarReturnFixture f(9, "xEHHM");
  f.load();
  f.solar.heading.short_heading = " 1.EVENT : Wedding";
  f.solar.heading.date_line = "EVENT DATE : 06/15/1990";
  show_natal_positions(f.t.machine, f.state, f.solar);
  EXPECT_TRUE(f.t.backend.keys_exhausted());

  const ChartRecord& radix = f.state.chart.record(kChartRadix);
  const ChartRecord& epoch = f.state.chart.record(kChartEpoch);
  // Apart from the blanked key bar, the last page is still on the screen after the return, so
  // these checks see the epoch page.
  EXPECT_EQ(trimmed(f.row(2)),
            "      EPOCH  PLANETS             POSITIONS                     Anna Beispiel");
  EXPECT_EQ(f.screen().text_at(4, 7, 23), epoch.ramc_display);
  EXPECT_EQ(f.screen().text_at(4, 59, 18), "RADIX : 05/17/1950");
  EXPECT_EQ(f.screen().text_at(5, 62, 14), "UT : 14h30m00s");
  EXPECT_EQ(trimmed(f.row(7)), "           LONG          LAT          RA          DE");
  EXPECT_EQ(f.screen().text_at(9, 60, 11), "PLACE: Linz");
  EXPECT_EQ(f.screen().text_at(10, 60, 17), radix.long_display);
  EXPECT_EQ(f.screen().text_at(11, 60, 17), radix.lat_display);
  // The expected text comes from the same formatter. It overwrites the chart's angle state, which
  // is harmless here because the pages have already been shown.
  f.state.chart.angle.mode = kFormatSignForm;
  format_angle(f.state.chart.angle, f.state.chart.positions.LON(kChartEpoch, kPointSun), kPointSun,
               f.state.names);
  EXPECT_EQ(f.screen().text_at(9, 7, 13), f.state.chart.angle.texts.sign_form) << "the epoch's Sun";
  EXPECT_EQ(f.screen().text_at(13, 63, 11), "HOUSE CUSPS");
  EXPECT_EQ(trimmed(f.row(24)), "") << "the bar is blanked when the page is left";

  // The key bars: EPOCH only on the radix page; HARDCOPY gone after H.
  std::vector<std::string> bars;
  // The bars are taken from the recorded frames, since row 24 of the final screen is already
  // blank.
  for (const std::string& frame : f.t.backend.frames())
    bars.push_back(testing_support::frame_row(frame, 24));
  const std::vector<std::string> expected = {
      "       HARDCOPY ---> H     EPOCH ---> E     MENU ---> M",
      "       HARDCOPY ---> H     MENU ---> M", "       MENU ---> M"};
  // Successive frames can carry the same bar, so runs of equal bars are folded into one; the order
  // of the changes is kept.
  std::vector<std::string> distinct;
  for (const std::string& b : bars) {
    if (distinct.empty() || distinct.back() != b) distinct.push_back(b);
  }
  EXPECT_EQ(distinct, expected);
  EXPECT_EQ(f.screen().cell(24, 8).attr, pc::make_attr(7, 0));

  // Printed twice, each under the listing texts (empty before any listing) with the radix's
  // place.
  const auto paper = f.printed();
  // Two printouts of 21 lines each, so the second begins at index 21. The second H still prints
  // although the bar no longer offers HARDCOPY.
  ASSERT_EQ(paper.size(), 42u);
  // The heading fills 24 columns, the gap 39 and the name 13, which makes 76.
  EXPECT_EQ(paper[0], "       1.EVENT : Wedding" + std::string(39, ' ') + "Anna Beispiel")
      << "the name ends at 76";
  EXPECT_EQ(paper[2].substr(0, 29), "      EVENT DATE : 06/15/1990");
  EXPECT_EQ(paper[5], "           LONG          LAT          RA          DE");
  // The last 13 characters are the 7 of "PLACE: " and the 6 of the city. The screen showed the
  // epoch's place instead.
  EXPECT_EQ(paper[7].substr(paper[7].size() - 13), "PLACE: Vienna");
  EXPECT_EQ(paper[21], paper[0]);
}

TEST(NatalPositionsPages, MenuFromTheRadixPageAndOneChartAlone) {
  SolarReturnFixture both(9, "M");
  both.load();
  show_natal_positions(both.t.machine, both.state, both.solar);
  // The radix title is still in row 2, so M left the whole display and did not move on to the
  // second chart.
  EXPECT_EQ(trimmed(both.row(2)).substr(0, 20), "      RADIX  PLANETS") << "no epoch page after M";

  // With one chart there is one page, and E leaves it like M.
  SolarReturnFixture one(8, "E");
  one.load();
  show_natal_positions(one.t.machine, one.state, one.solar);
  // The single E must be enough to leave; there is no M behind it.
  EXPECT_TRUE(one.t.backend.keys_exhausted());
  EXPECT_EQ(trimmed(one.row(2)).substr(0, 20), "      EPOCH  PLANETS");
  EXPECT_EQ(one.screen().text_at(4, 59, 18), "EPOCH : 08/09/1949")
      << "the one chart is the header chart";
  EXPECT_EQ(one.screen().text_at(10, 60, 17), one.state.chart.record(kChartEpoch).long_display);
  // Read from the last frame because leaving blanks the row. EPOCH is not offered, as there is no
  // second page to turn to.
  EXPECT_EQ(testing_support::frame_row(one.t.backend.frames().back(), 24),
            "       HARDCOPY ---> H     MENU ---> M");
}

}  // namespace
}  // namespace kiro::solar_return
