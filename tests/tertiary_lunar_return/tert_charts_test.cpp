// The return charts of the tertiary lunar returns: their instants and frames, their screens
// and key bar, the printed listing and the pair for the drawing program.
#include "programs/tertiary_lunar_return/tert_charts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "desk/export_files.h"
#include "engine/angle_format.h"
#include "tests/tertiary_lunar_return/tert_fixture.h"

namespace kiro::tertiary_lunar_return {
namespace {

using testing::TertFixture;

std::string row(const std::string& frame, int r) {
  return testing_support::frame_row(frame, r);
}

// A code-page-437 text as a frame shows it.
std::string utf8(const std::string& cp437) {
  std::string out;
  for (char c : cp437) {
    // Only the degree sign and the double rule are translated, the two high codes the expected
    // texts here contain. Other bytes pass through unchanged, so a text with a further high code
    // needs its own branch.
    if (c == '\xf8') {
      out += "°";
    } else if (c == '\xcd') {
      out += "═";
    } else {
      out += c;
    }
  }
  return out;
}

// Gives the whole paper so far, the listings run together in printing order. If nothing was
// printed and the file can't be opened, the result is an empty string, which counts as no listing.
std::string printed(const TertFixture& f) {
  std::ifstream in(f.t.drive.printer());
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// A fixture on the desk's dates that runs the job with the keys given.
struct ChartRun {
  explicit ChartRun(const std::string& keys) : f(keys) {
    // The planet files must be in place before the run, because the fixture marks the positions as
    // stored and the job then reads them instead of computing them.
    f.load();
    f.write_natal_moon(62.2947);
    tert_lunar_run(f.machine(), f.state, f.tert);
  }
  // The frames belong to the fixture's backend, so the reference holds only while this ChartRun
  // lives.
  const std::vector<std::string>& frames() const { return f.t.backend.frames(); }
  TertFixture f;
};

TEST(ReturnChartInstant, CastOnTheDateOfTheFoundInstant) {
  // Julian days begin at noon, so a civil midnight ends in .5. One second before it belongs to the
  // previous day: jd0 drops by 1 and UT becomes 24 - 1/3600 hours.
  const double midnight = 2451545.5;  // 01/02/2000 0h
  const struct {
    double x;
    double jd0, ut;
    const char* date;
    const char* time;
  } cases[] = {{midnight + 1.0 / 86400, midnight, 1.0 / 3600, "01/02/2000", "00h00m01s"},
               {midnight - 1.0 / 86400, midnight - 1, 24 - 1.0 / 3600, "01/01/2000", "23h59m59s"},
               {midnight + 0.75, midnight, 18, "01/02/2000", "18h00m00s"}};
  for (const auto& c : cases) {
    const ChartInstant at = return_chart_instant(c.x);
    EXPECT_EQ(at.jd0, c.jd0) << c.date << " " << c.time;
    // Near 2.45 million a double steps by about 4.7e-10 days, or 1.1e-8 hours. Rounding the
    // instant can thus shift UT by half of that, just inside the tolerance; jd0 is a half-integer
    // and must match exactly.
    EXPECT_NEAR(at.ut, c.ut, 1e-8) << c.date << " " << c.time;
    TertFixture f;
    const DatedInstant shown = found_instant(f.state, c.x);
    EXPECT_EQ(shown.date, c.date);
    EXPECT_EQ(shown.time, c.time);
  }
}

TEST(ReturnCharts, CastAtTheFromPointsInTheEventsPlace) {
  ChartRun run("1PM");
  const DeskState& s = run.f.state;
  const ChartRecord& event = s.chart.record(kChartEvent);
  EXPECT_EQ(s.names.ChartTitles[kChartEvent], "CURR");
  EXPECT_EQ(s.names.ChartTitles[kChartPrenatal], "PREN");
  EXPECT_EQ(s.ephemeris.derived_ready, kChartsReady);
  for (int r = kCurrent; r <= kPrenatal; ++r) {
    // The returns count from 0, so the current one lands in chart 2, the event's own slot, and the
    // prenatal one in chart 3.
    const int c = r + kChartEvent;
    const ChartRecord& chart = s.chart.record(c);
    const double x = run.f.tert.points[static_cast<size_t>(r)][kFrom].found.jd;
    EXPECT_EQ(chart.delta_t, 0) << c;
    // With DELTA T at 0, date and UT must add up to the searched instant with no further
    // correction.
    EXPECT_NEAR(chart.jd0 + chart.ut / 24, x, 1e-9) << c << ": UT is the found instant";
    EXPECT_NEAR(chart.etfrac, chart.ut / 24, 1e-15) << c;
    EXPECT_EQ(chart.place, "Graz") << c;
    EXPECT_EQ(chart.longitude, event.longitude) << c;
    EXPECT_EQ(chart.latitude, event.latitude) << c;
    // The literal is split after \xf8 because a hex escape takes in every hex digit that follows;
    // the 2 and 6 of the minutes would otherwise become part of it.
    EXPECT_EQ(chart.long_display,
              "LONG : - 15\xf8"
              "26'00\"")
        << c;
    EXPECT_EQ(chart.lat_display,
              "LAT  :   47\xf8"
              "04'00\"")
        << c;
    EXPECT_NEAR(s.chart.positions.LON(c, kPointMoon), run.f.moon_at(x), 1e-8)
        << c << ": the Moon of the search";
    EXPECT_GT(std::fabs(s.chart.positions.LON(c, 3) - s.chart.positions.LON(c, kPointSun)), 1)
        << c << ": Mercury computed, the Moon-only flag cleared";
    EXPECT_NE(s.chart.positions.LON(c, kPointFortune), 0) << c << ": Part of Fortune";
  }
  // Chart 2's UT now belongs to the current return, so the event's 10h30m survives only in this
  // separate field.
  EXPECT_EQ(run.f.tert.event_ut, 10.5) << "the event's UT as loaded";
}

// Each way out of the two charts' key bar; H prints and stays, S exports and goes back to the
// sub-menu.
TEST(ReturnCharts, KeyBarWaysOut) {
  const struct {
    const char* keys;  // after the listing's P
    // Counts from the start of the job: sub-menu, listing and current chart make 3. PSM adds the
    // prenatal chart and the sub-menu, 5. In HHPHM each H prints, but the second one on the same
    // chart adds no frame, hence 6 frames and 3 listings.
    size_t frames;
    bool exported;
    int listings_printed;
  } cases[] = {
      {"M", 3, false, 0}, {"m", 3, false, 0},  {"PM", 4, false, 0}, {"PP", 4, false, 0},
      {"SM", 4, true, 0}, {"PSM", 5, true, 0}, {"HM", 4, false, 1}, {"HHPHM", 6, false, 3},
  };
  for (const auto& c : cases) {
    ChartRun run(std::string("1P") + c.keys);
    EXPECT_EQ(run.frames().size(), c.frames) << c.keys;
    EXPECT_EQ(run.f.t.drive.exists("HAUS8.IPH"), c.exported) << c.keys;
    EXPECT_EQ(run.f.t.drive.exists("HAUS81.IPH"), c.exported) << c.keys;
    const std::string paper = printed(run.f);
    size_t count = 0;
    // Each printed chart carries this caption once, so its occurrences count the listings. The ++p
    // steps past the match just found; without it the search would find the same one forever.
    for (size_t p = 0; (p = paper.find("Operational Date : from", p)) != std::string::npos; ++p)
      ++count;
    EXPECT_EQ(count, static_cast<size_t>(c.listings_printed)) << c.keys;
    if (c.exported) {
      EXPECT_EQ(row(run.frames().back(), 1).find("SUB-MENU"), 33u) << c.keys << ": the sub-menu";
    }
  }
}

TEST(ReturnCharts, Screens) {
  ChartRun run("1PPM");
  ASSERT_EQ(run.frames().size(), 4u);
  const TertiaryLunarReturnState& tert = run.f.tert;
  const char* titles[] = {
      "      TERT 1   LUNAR RETURN , Sid.       Current               Anna Beispiel",
      "      TERT 1   LUNAR RETURN , Sid.       Prenatal              Anna Beispiel"};
  const char* bars[] = {
      "       HARDCOPY ---> H    PRENATAL ---> P    SUB-MENU ---> S    MENU ---> M",
      "       HARDCOPY ---> H    SUB-MENU ---> S    MENU ---> M"};
  for (int r = kCurrent; r <= kPrenatal; ++r) {
    // Frames 0 and 1 are the sub-menu and the listing, so the charts start at index 2.
    const std::string& frame = run.frames()[static_cast<size_t>(2 + r)];
    const auto& points = tert.points[static_cast<size_t>(r)];
    EXPECT_EQ(row(frame, 1), titles[r]);
    EXPECT_EQ(row(frame, 3), "      EVENT DATE : 06/15/1990     date : " +
                                 points[kFrom].found.date + "       RADIX : 05/17/1950");
    EXPECT_EQ(row(frame, 4), "        \"   TIME : 10h30m00s      time : " +
                                 points[kFrom].found.time + "           UT : 14h30m00s")
        << "the time of this return's from point";
    // A separate state takes the formatted angle, leaving the texts of the state under test as the
    // run left them.
    DeskState probe;
    format_angle(probe.chart.angle, run.f.state.chart.record(r + kChartEvent).ramc, 0,
                 run.f.state.names);
    EXPECT_EQ(row(frame, 6), "           LONG          LAT          RA          DE       RAMC : " +
                                 utf8(probe.chart.angle.texts.unsigned_text));
    EXPECT_NE(row(frame, 8).find("   PLACE: Graz"), std::string::npos) << r;
    EXPECT_EQ(row(frame, 20), "");
    EXPECT_EQ(row(frame, 21), "      Operational Date : from  " + points[kFrom].operational.date +
                                  "  to  " + points[kTo].operational.date);
    // 18 is the length of "Operational Date :", which the rule underlines.
    EXPECT_EQ(row(frame, 22), "      " + utf8(std::string(18, '\xcd')));
    EXPECT_EQ(row(frame, 24), bars[r]);
  }
}

TEST(ReturnCharts, PrintedListingEndsWithTheOperationalDates) {
  ChartRun run("1PPHM");
  const auto& points = run.f.tert.points[kPrenatal];
  const std::vector<std::string> lines =
      testing_support::lines_of(printed(run.f), testing_support::LineEnd::kKeepCr);
  ASSERT_EQ(lines.size(), 24u) << "7 header and caption lines, 12 points, the closing block";
  EXPECT_EQ(lines[0],
            "      TERT 1   LUNAR RETURN , Sid.       Prenatal              Anna Beispiel");
  EXPECT_EQ(lines[2], "      EVENT DATE : 06/15/1990     date : " + points[kFrom].found.date +
                          "       RADIX : 05/17/1950");
  // 66 characters end just before the RAMC value, which this test leaves out.
  EXPECT_EQ(lines[5].substr(0, 66),
            "           LONG          LAT          RA          DE       RAMC : ");
  EXPECT_NE(lines[7].find("PLACE: Graz"), std::string::npos);
  EXPECT_EQ(lines[19], "");
  EXPECT_EQ(lines[20], "      Operational Date : from  " + points[kFrom].operational.date +
                           "  to  " + points[kTo].operational.date);
  EXPECT_EQ(lines[21], "      " + utf8(std::string(18, '\xcd')));
  EXPECT_EQ(lines[22] + lines[23], "");
}

// S exports the pair of the key: the operational from dates as labels, the longitudes of charts
// 2 and 3; the code is logged once for as long as it stays the same.
TEST(ReturnCharts, PairOfTheKeyLoggedOncePerCode) {
  // Three exports: TERT 1 twice under code 8, then TERT 2 under code 9, giving two log lines.
  ChartRun run("1PS1PS2PSM");
  EXPECT_EQ(run.f.t.drive.read("COKE.SEQ"), " 8\r\n 9\r\n");
  for (const char* name : {"HAUS8.IPH", "HAUS81.IPH", "HAUS9.IPH", "HAUS91.IPH"}) {
    EXPECT_TRUE(run.f.t.drive.exists(name)) << name;
  }
  // The state holds only the last search and its charts, so only the TERT 2 pair can be compared
  // with it.
  const TertiaryLunarReturnState& tert = run.f.tert;
  const PositionTable& lon = run.f.state.chart.positions;
  for (int r = kCurrent; r <= kPrenatal; ++r) {
    const std::string name = r == kCurrent ? "HAUS9.IPH" : "HAUS91.IPH";
    std::istringstream file(run.f.t.drive.read(name));
    std::string line;
    std::getline(file, line);
    // getline removes the line feed but leaves the carriage return, so the expected text needs
    // one.
    EXPECT_EQ(line, tert.points[static_cast<size_t>(r)][kFrom].operational.date + "\r") << name;
    for (int i = 1; i <= kExportedPoints; ++i) {
      std::getline(file, line);
      EXPECT_EQ(line, pc::number_text(lon.LON(r + kChartEvent, i)) + "\r")
          << name << " point " << i;
    }
  }
}

// Chart 2 holds the current return chart after P, with another UT: the sub-menu still works
// from the event as loaded.
TEST(ReturnCharts, SubMenuAfterTheChartsKeepsTheEventInstant) {
  ChartRun run("1PSM");
  // Rows 8 and 9 show the operational dates of both keys, which depend on the event's UT and would
  // shift if chart 2's new UT were used.
  for (int r = 8; r <= 9; ++r)
    EXPECT_EQ(row(run.frames().back(), r), row(run.frames().front(), r)) << r;
}

// A search by the other key casts no charts: the export before the main menu writes the pair
// of the charts that charts 2 and 3 hold, under their code and labels.
TEST(ReturnCharts, MenuExportKeepsThePairOfTheChartsCast) {
  // TERT 1 is charted and exported; TERT 2 is searched, but S leaves its listing before any chart
  // is cast.
  ChartRun run("1PS2SM");
  const std::string tert1_label = run.f.t.drive.read("HAUS8.IPH").substr(0, 10);
  EXPECT_NE(tert1_label, run.f.tert.points[kCurrent][kFrom].operational.date)
      << "TERT 2 was searched last";
  // The pattern covers HAUS8 and HAUS81, so the files checked below can come only from the export
  // that follows.
  run.f.machine().files().remove_matching("D:HAUS8*.IPH");
  write_haus0_file(run.f.machine().files(), run.f.state, tert_pair_export(run.f.tert));
  EXPECT_EQ(run.f.t.drive.read("HAUS8.IPH").substr(0, 10), tert1_label);
  EXPECT_TRUE(run.f.t.drive.exists("HAUS81.IPH"));
  EXPECT_FALSE(run.f.t.drive.exists("HAUS9.IPH"));
  EXPECT_EQ(run.f.t.drive.read("COKE.SEQ"), " 8\r\n");
}

}  // namespace
}  // namespace kiro::tertiary_lunar_return
