// The trial birth time: the time field, the chart's frame and fast planets computed anew, the
// slow planets kept, and the texts and speculum that follow the new time.
#include "programs/dual_test/birth_time.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/chart_frame.h"
#include "engine/planets.h"
#include "radix_epoch/natal_charts.h"
#include "tests/dual_test/dual_test_fixture.h"

namespace kiro::dual_test {

using namespace radix_epoch;

namespace {

TEST(FastPlanetSamples, TheInstantAndOneSinglePrecisionHundredthBefore) {
  const std::array<double, 2> t = fast_planet_samples(2446134.5, 0.6);
  // The samples count days from J2000, Julian day 2451545, so this instant is -5409.9; the earlier
  // sample comes first in the array.
  EXPECT_NEAR(t[1], 2446134.5 + 0.6 - 2451545, 1e-9);
  EXPECT_NEAR(t[1] - t[0], 0.009999999776482582, 1e-9);
}

TEST(NewBirthTime, OneMinuteLaterMovesTheFrameAndTheFastPlanetsOnly) {
  // Selector 9 works on the radix just as 7 does. The title columns follow from the chart number k
  // as 13k + 51: 51 for the radix and 64 for the epoch.
  const struct {
    double selector;
    int chart;
    const char* time;
    int title_column;
    const char* title;
  } cases[] = {{7, kChartRadix, "14h31m00s", 51, "RADIX "},
               {8, kChartEpoch, "04h11m00s", 64, "EPOCH "},
               {9, kChartRadix, "14h31m00s", 51, "RADIX "}};
  for (const auto& c : cases) {
    const std::string time = c.time;
    // The digits are cut out of the expected text, leaving the letters behind: "14h31m00s" becomes
    // the keys 143100 and Enter.
    DualTestFixture f(c.selector, kModeCorrection, time.substr(0, 2) + time.substr(3, 2) + "00\n");
    const int k = c.chart;
    // This has to be a copy, because the entry changes the chart in place and a reference would
    // compare it with itself.
    const ChartState before = f.s.desk.chart;
    enter_new_birth_time(f.t.machine, f.s);
    const ChartState& after = f.s.desk.chart;
    const ChartRecord& r = after.record(k);
    EXPECT_EQ(r.time, c.time) << c.selector;
    EXPECT_EQ(r.ut_display, "UT : " + r.time);
    EXPECT_NE(r.ramc, before.record(k).ramc);
    EXPECT_EQ(f.s.header.ramc_field, r.ramc_display);
    for (int p = kPointMC; p <= kPointLastCusp; ++p) {
      EXPECT_NE(after.positions.LON(k, p), before.positions.LON(k, p)) << "cusp " << p;
    }
    EXPECT_NE(after.positions.LON(k, kPointFortune), before.positions.LON(k, kPointFortune));
    for (int p = kPointSun; p <= 5; ++p) {
      EXPECT_NE(after.positions.LON(k, p), before.positions.LON(k, p)) << "point " << p;
    }
    // Exact equality is right here: these positions are carried over untouched, whereas a new
    // computation a minute later would shift them at least slightly.
    for (int p = 6; p <= kPointPluto; ++p) {
      EXPECT_EQ(after.positions.LON(k, p), before.positions.LON(k, p)) << "point " << p;
      EXPECT_EQ(after.positions.LAT(k, p), before.positions.LAT(k, p)) << "point " << p;
    }
    // The speculum of the new frame: the MC's oblique ascension is the new RAMC.
    EXPECT_EQ(after.positions.OA(k, kPointMC), r.ramc);
    // The other chart is never changed.
    const int other = 1 - k;
    EXPECT_EQ(after.record(other).time, before.record(other).time);
    EXPECT_EQ(after.positions.LON(other, kPointSun), before.positions.LON(other, kPointSun));

    const pc::Screen& screen = f.t.machine.screen();
    EXPECT_EQ(screen.text_at(12, 15, 31), " New time (GMT) ---> " + time + " ");
    EXPECT_EQ(screen.cell(12, 15).attr, pc::make_attr(0, 2));
    EXPECT_EQ(screen.text_at(14, 25, 13), " PLEASE WAIT ");
    EXPECT_EQ(screen.cell(14, 25).attr, pc::make_attr(14, 4));
    EXPECT_EQ(screen.text_at(3, c.title_column, 6), c.title);
    EXPECT_EQ(screen.text_at(5, c.title_column - 1, 3), "SUN")
        << "the body names in the chart's column";
    EXPECT_EQ(screen.text_at(10, c.title_column - 1, 3), "   ") << "no slow planet computed";
  }
}

TEST(NewBirthTime, TheFastPlanetsAreThoseOfTheWholeComputationAtThatTime) {
  DualTestFixture f(7, kModeCorrection,
                    "0915"
                    "30\n");
  enter_new_birth_time(f.t.machine, f.s);
  // The copy is taken after the entry and so already carries the new time. From that time the
  // frame is cast again and the full planet computation run, which gives a reference for the
  // shorter path.
  ChartState whole = f.s.desk.chart;
  whole.K = kChartRadix;
  chart_set_time(whole, f.s.desk.names, radix_epoch::kNatalFrame);
  Ephemeris eph;
  read_fundamental_args(eph.args);
  const EngineIo io{f.t.machine.screen(), f.t.machine.files(), f.s.desk.names};
  compute_planets_for_chart(whole, eph, io, right_column_planet_form());
  // Movement alone would not show that the new positions are right; the largest difference in
  // longitude or latitude, in degrees, is held against one bound for the points up to 5.
  double worst = 0;
  for (int p = kPointSun; p <= 5; ++p) {
    worst =
        std::max(worst, std::fabs(whole.positions.LON(0, p) - f.s.desk.chart.positions.LON(0, p)));
    worst =
        std::max(worst, std::fabs(whole.positions.LAT(0, p) - f.s.desk.chart.positions.LAT(0, p)));
  }
  EXPECT_LT(worst, 1e-7);
  EXPECT_EQ(f.s.desk.chart.record(0).time, "09h15m30s");
}

TEST(NewBirthTime, TheTimeFieldRefusesAndLeaves) {
  // Each script goes on after a refusal with a valid entry or E, so the field gets to finish. A
  // result such as 09h15m00s also shows that refused keys leave nothing behind in the digits; the
  // colon is the character directly after 9 in ASCII, the nearest one that must be turned away.
  const struct {
    const char* what;
    std::string keys;
    const char* time;
  } cases[] = {
      {"E keeps the time", "E", "14h30m00s"},
      {"24h is refused, 23h59m59s taken",
       "2400"
       "00\n"
       "2359"
       "59\n",
       "23h59m59s"},
      {"a letter or a sign first refused",
       "A:~0915"
       "00\n",
       "09h15m00s"},
      {"Enter first refused",
       "\n0915"
       "00\n",
       "09h15m00s"},
      {"minute 60 is refused, then E keeps the time",
       "1260"
       "00\n"
       "e",
       "14h30m00s"},
  };
  for (const auto& c : cases) {
    DualTestFixture f(7, kModeCorrection, c.keys);
    enter_new_birth_time(f.t.machine, f.s);
    EXPECT_EQ(f.s.desk.chart.record(0).time, c.time) << c.what;
    // The prompt at column 15 is 21 characters long, so the time stands at column 36. It must
    // match the record even when E kept the old time.
    EXPECT_EQ(f.t.machine.screen().text_at(12, 36, 9), c.time) << c.what;
  }
}

}  // namespace
}  // namespace kiro::dual_test
