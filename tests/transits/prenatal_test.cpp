/*
 * Checks the path from a birth and an event to the prenatal chart: the event is mirrored about the
 * birth, split into day, hours and midnight, and then used for planets, frame, labels and progress
 * titles. The instant is tested alone with Julian days; the rest goes through
 * prenatal_charts_setup, which works on the fixture's chart state and tables. Where a test expects
 * particular dates, the base chart's jd0 and ut and the event's texts must be filled in, and
 * derive_event called, before that setup.
 */
#include "programs/transits/prenatal.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/angles.h"
#include "engine/calendar.h"
#include "tests/transits/transit_fixture.h"

namespace kiro::transits {

using namespace transit_aspects;

namespace {

TEST(PrenatalInstant, MirrorsTheEventAboutTheBirth) {
  struct Case {
    const char* name;
    double birth, event;
    const char* date;  // jd_to_date_string(day)
    double hours, jd0;
  };
  // Julian days begin at noon, so a fraction of .5 is midnight. In the afternoon case the mirrored
  // instant is 2437004.2083, five hours after noon, which becomes 17 hours counted from the
  // midnight 2437003.5.
  const Case cases[] = {
      // 03/10/1985 06h and 06/15/2010 12h: the instant falls on a midnight.
      {"midnight", 2446134.75, 2455363.0, "12/04/1959", 0, 2436906.5},
      {"event at the birth", 2446134.75, 2446134.75, "03/10/1985", 6, 2446134.5},
      // Eight hours after noon keep the day of INT(jd) and become 20 hours after midnight.
      {"evening", 2446134.5 + 20.0 / 24, 2446134.5 + 20.0 / 24, "03/10/1985", 20, 2446134.5},
      {"afternoon", 2446134.5 + 14.5 / 24, 2455266.0, "03/10/1960", 17, 2437003.5},
  };
  for (const Case& c : cases) {
    const PrenatalInstant p = prenatal_instant(c.birth, c.event);
    EXPECT_EQ(p.jd, 2 * c.birth - c.event) << c.name;
    EXPECT_EQ(jd_to_date_string(p.day), c.date) << c.name;
    // A double near 2.4 million resolves about 5e-10 of a day, or 1e-8 hours, so the hours cannot
    // be expected to match exactly.
    EXPECT_NEAR(p.hours, c.hours, 1e-7) << c.name;
    EXPECT_NEAR(p.jd0, c.jd0, 1e-9) << c.name;
  }
}

// Event 01/01/1990 12h UT with DELTA T 56 s, and a birth that puts the prenatal instant on
// 01/02/2000 0h UT: both charts are the ephemeris's reference instants.
struct ReferenceCharts : ::testing::Test {
  TransitFixture f;
  void SetUp() override {
    ChartRecord& base = f.state.chart.record(kChartRadix);
    // The birth is 2449718.5 + 18/24 = 2449719.25. Twice that, less the event at 2447893.0, gives
    // 2451545.5, the wanted midnight.
    base.jd0 = 2449718.5;
    base.ut = 18;
    ChartRecord& event = f.state.chart.record(kChartEvent);
    event.date = "01/01/1990";
    event.time = "12h00m00s";
    event.delta_t_text = " 56";
    // Comes last, once the event's date, time and DELTA T texts are filled in.
    derive_event(f.state);
  }
};

TEST_F(ReferenceCharts, PlanetsOfTheEventAndThePrenatalInstant) {
  prenatal_charts_setup(f.t.machine, f.state, f.tables);
  const PositionTable& p = f.state.chart.positions;
  struct Body {
    int chart, point;
    double lon, lat;
  };
  const Body bodies[] = {
      {2, 1, 280.814333, 0},          {2, 2, 333.264406, 1.470197},   {2, 6, 95.149002, -0.114422},
      {2, 10, 227.101704, 15.283242}, {3, 1, 280.877434, 0},          {3, 2, 229.305428, 5.054464},
      {3, 3, 272.666132, -1.042688},  {3, 4, 242.168120, 2.051280},   {3, 5, 328.353930, -1.063721},
      {3, 6, 25.280332, -1.258468},   {3, 7, 40.380343, -2.442788},   {3, 8, 314.833150, -0.657785},
      {3, 9, 303.226378, 0.235198},   {3, 10, 251.728798, 10.792774},
  };
  for (const Body& b : bodies) {
    // Longitudes are brought into one turn first, so a stored value that is whole turns away still
    // compares equal. Latitudes need no such step.
    EXPECT_NEAR(fn_norm_deg(p.LON(b.chart, b.point)), b.lon, 1e-6)
        << "chart " << b.chart << " point " << b.point;
    EXPECT_NEAR(p.LAT(b.chart, b.point), b.lat, 1e-6)
        << "chart " << b.chart << " point " << b.point;
  }
}

TEST_F(ReferenceCharts, ChartsLabelsAndFlags) {
  prenatal_charts_setup(f.t.machine, f.state, f.tables);
  const ChartState& chart = f.state.chart;
  const ChartRecord& event = chart.record(kChartEvent);
  const ChartRecord& pren = chart.record(kChartPrenatal);
  EXPECT_EQ(event.jd0, 2447892.5);
  // The event's day fraction carries its DELTA T: half a day for 12h plus 56 seconds. The prenatal
  // chart has a DELTA T of 0, so at 0h its fraction is 0 too.
  EXPECT_EQ(event.etfrac, 0.5 + 56.0 / 86400);
  EXPECT_EQ(pren.jd0, 2451545.5);
  EXPECT_EQ(pren.ut, 0);
  EXPECT_EQ(pren.delta_t, 0);
  EXPECT_EQ(pren.etfrac, 0);
  EXPECT_EQ(pren.longitude, event.longitude);
  EXPECT_EQ(pren.latitude, event.latitude);
  EXPECT_EQ(pren.place, "LONDON");
  EXPECT_EQ(f.state.names.ChartTitles[2], "DIRECT");
  EXPECT_EQ(f.state.names.ChartTitles[3], "CONVERS");
  EXPECT_EQ(f.state.ephemeris.derived_ready, kTransitChartsReady);
  EXPECT_EQ(f.tables.prenatal_ready, 1);
  EXPECT_EQ(f.tables.prenatal_date_label, "pren.date : 01/02/2000");
  EXPECT_EQ(f.tables.prenatal_time_label, "  \"  time : 00h00m00s");
  // Both charts at the event's place, with the seven-character prefixes.
  for (int k : {2, 3}) {
    EXPECT_EQ(chart.record(k).long_display, "LONG :    0" + kDeg + "05'00\"") << k;
    EXPECT_EQ(chart.record(k).lat_display, "LAT  :   51" + kDeg + "30'00\"") << k;
    EXPECT_GT(chart.record(k).ramc, 0) << "the frame of chart " << k;
    EXPECT_NE(chart.positions.RA(k, 1), 0) << "the right ascensions of chart " << k;
  }
  EXPECT_EQ(f.state.listing.left[0], "EVENT DATE : 01/01/1990");
  EXPECT_EQ(f.state.listing.left[1], "  \"   TIME : 12h00m00s");
}

// Birth 01/05/1961 08h41m23s and event 08/09/1999 17h22m46s put the prenatal instant a hair
// before midnight: its labels show 0h of the next day.
TEST(PrenatalChartsSetup, ATimeRoundingUpTo24hIsMidnightOfTheNextDay) {
  // Twice 08h41m23s is exactly 17h22m46s, so the mirrored time is midnight on paper, and only
  // binary rounding leaves it just short. The labels must carry into the date as well as the hour,
  // or they would show 24h or the day before.
  TransitFixture f;
  ChartRecord& base = f.state.chart.record(kChartRadix);
  base.jd0 = date_string_to_jd("01/05/1961");
  base.ut = time_text_to_hours("08h41m23s");
  ChartRecord& event = f.state.chart.record(kChartEvent);
  event.date = "08/09/1999";
  event.time = "17h22m46s";
  event.delta_t_text = " 0";
  derive_event(f.state);
  prenatal_charts_setup(f.t.machine, f.state, f.tables);
  EXPECT_EQ(f.tables.prenatal_date_label, "pren.date : 06/04/1922");
  EXPECT_EQ(f.tables.prenatal_time_label, "  \"  time : 00h00m00s");
  const ChartRecord& pren = f.state.chart.record(kChartPrenatal);
  EXPECT_GT(pren.ut, 23.99) << "the chart keeps its instant";
}

TEST(PrenatalChartsSetup, ProgressOnACleanScreenOnlyAfterReadPlanets) {
  // With 0 the old text must be wiped before the titles are drawn; with 1 it must survive, because
  // the base chart's own progress is still on the screen.
  for (short computed : {0, 1}) {
    TransitFixture g;
    g.t.machine.screen().locate(20, 1);
    g.t.machine.screen().print("BASE PROGRESS");
    g.tables.computed_at_load = computed;
    prenatal_charts_setup(g.t.machine, g.state, g.tables);
    EXPECT_EQ(g.at(20, 1, 13), computed == 1 ? "BASE PROGRESS" : std::string(13, ' ')) << computed;
    EXPECT_EQ(g.at(3, 16, 15), "WORKING PLANETS");
    EXPECT_EQ(g.at(3, 48, 6), "DIRECT");
    EXPECT_EQ(g.at(3, 61, 7), "CONVERS");
  }
}

TEST(PrenatalChartsSetup, BelowItemFiveEveryProgressTitleStaysReadable) {
  // The base chart computed at load leaves its progress, its title at column 51; the derived
  // charts' progress is added beside it.
  TransitFixture g;
  // The item must be set before the base planets are loaded, since it decides where that load puts
  // its title.
  g.state.menu.item = 1;
  load_base_planets(g.t.machine, g.state, g.tables);
  ASSERT_EQ(g.tables.computed_at_load, 1);
  prenatal_charts_setup(g.t.machine, g.state, g.tables);
  EXPECT_EQ(g.at(3, 16, 40), "WORKING PLANETS                    RADIX");
  EXPECT_EQ(g.at(3, 46, 15), "     RADIX     ") << "nothing beside it";
  // DIRECT would cover columns 48 to 53 and so run into RADIX at 51 on row 3, hence the derived
  // titles are expected one row lower, in their usual columns.
  EXPECT_EQ(g.at(4, 48, 20), "DIRECT       CONVERS");
}

}  // namespace
}  // namespace kiro::transits
