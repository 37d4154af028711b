#include "engine/moon_longitude.h"

#include <gtest/gtest.h>

#include "engine/planets.h"
#include "tests/engine/engine_fixtures.h"
#include "tests/support/test_support.h"

namespace kiro {
namespace {

using testing_engine::program_names;
using testing_engine::set_instant;

class MoonLongitudeTest : public ::testing::Test {
 protected:
  // The Moon's LON of a chart cast for JD0 + ETFRAC.
  double chart_moon(double jd0, double etfrac) {
    Ephemeris chart_eph;
    set_instant(s, kChartEvent, jd0, etfrac * 24, 0);
    s.K = kChartEvent;
    read_fundamental_args(chart_eph.args);
    compute_planets_for_chart(s, chart_eph, io);
    return s.positions.LON(kChartEvent, kPointMoon);
  }

  NameTables names = program_names();
  testing_support::TestMachine tm;
  EngineIo io{tm.machine.screen(), tm.machine.files(), names};
  ChartState s;
  Ephemeris eph;
};

TEST_F(MoonLongitudeTest, ReferenceInstants) {
  read_fundamental_args(eph.args);
  const struct {
    double jd;
    double jd0, etfrac;  // the same instant as a chart
    double expected;     // degrees, to 0.000001
  } cases[] = {{2451545.5, 2451545.5, 0, 229.305428}, {2451556.29, 2451555.5, 0.79, 0.072016}};
  for (const auto& c : cases) {
    double moon = moon_longitude_at(eph, c.jd);
    EXPECT_NEAR(moon, c.expected, 5e-7) << "JD " << c.jd;
    EXPECT_NEAR(moon, chart_moon(c.jd0, c.etfrac), 1e-8) << "chart Moon at JD " << c.jd;
  }
}

TEST_F(MoonLongitudeTest, SamplesAcrossZero) {
  read_fundamental_args(eph.args);
  double moon = moon_longitude_at(eph, 2451556.29);
  const BodyVectors& v = eph.vectors;
  EXPECT_NEAR(v.POL[0][kLongitude][kPointMoon], 359.946026, 5e-7) << "sample 0";
  EXPECT_NEAR(v.POL[1][kLongitude][kPointMoon], 0.075987, 5e-7) << "sample 1";
  double d = v.POL[1][kLongitude][kPointMoon] - v.POL[0][kLongitude][kPointMoon] + 360;
  EXPECT_NEAR(d, 0.129961, 5e-7) << "motion brought back across 0";
  EXPECT_NEAR(moon - eph.dpsi, 0.075987 - d * v.DIST[kPointMoon] / 1.7314200401306152, 1e-6);
  EXPECT_EQ(v.GEO[1][kX][kPointMoon], v.XYZ[kPointMoon][kX]);
}

TEST_F(MoonLongitudeTest, LeavesTheMoonOnlyFlagAndTouchesOnlyTheMoon) {
  read_fundamental_args(eph.args);
  eph.vectors.XYZ[kPointSun][kX] = -9;
  eph.vectors.XYZ[3][kX] = -9;
  moon_longitude_at(eph, 2451545.5);
  EXPECT_EQ(eph.moon_only, 1);
  EXPECT_EQ(eph.args.value[arg::L2], 0.505498) << "the arguments stay loaded";
  EXPECT_NE(eph.args.argument[arg::L2], 0) << "rows 1 to 12 are set";
  EXPECT_EQ(eph.args.argument[arg::M2], 0) << "rows 13 to 29 are not touched";
  EXPECT_EQ(eph.vectors.XYZ[kPointSun][kX], -9);
  EXPECT_EQ(eph.vectors.XYZ[3][kX], -9);

  // A chart computed with the flag still set skips Mercury to Mars: their vectors stay at
  // zero, so each stands at the Sun's geocentric place.
  Ephemeris chart_eph;
  chart_eph.moon_only = 1;
  set_instant(s, kChartEvent, 2451545.5, 0, 0);
  s.K = kChartEvent;
  read_fundamental_args(chart_eph.args);
  compute_planets_for_chart(s, chart_eph, io);
  EXPECT_NEAR(s.positions.LON(kChartEvent, 3), s.positions.LON(kChartEvent, kPointSun), 1e-9);
  EXPECT_EQ(tm.machine.screen().text_at(5, 34, 3), "   ") << "nothing shown";
}

// The lunar return's form (0.02 and 173.142 in single precision, motion per day) and the solar
// return's Sun-only form give the values of a chart to well within a millionth of a degree.
TEST_F(MoonLongitudeTest, FormsOfTheSearches) {
  read_fundamental_args(eph.args);
  const InstantForm lunar_return{.timing = {SampleClock::kRunningCell, kSingleTwoHundredths},
                                 .motion_scale = 100,
                                 .light_divisor = 173.14199829101562};
  for (double jd : {2451545.5, 2451556.29, 2447893.0}) {
    // The single-precision 0.02 moves both samples by 4.5E-10 day, 6E-9 degree of the Moon.
    EXPECT_NEAR(moon_longitude_at(eph, jd, lunar_return), moon_longitude_at(eph, jd), 1e-8) << jd;
  }
  const InstantForm sun_only{.body = kPointSun,
                             .argument_rows = 19,
                             .timing = {SampleClock::kRunningDay, kSingleTwoHundredths}};
  Ephemeris sun_eph;
  read_fundamental_args(sun_eph.args);
  double sun = moon_longitude_at(sun_eph, 2451545.5, sun_only);
  EXPECT_NEAR(sun, 280.877434, 5e-7);
  EXPECT_EQ(sun_eph.moon_only, 0) << "the Sun-only form leaves the Moon flag";
  EXPECT_EQ(sun_eph.vectors.XYZ[kPointMoon][kX], 0) << "and computes no Moon";
}

// One running cell moved back by the single-precision 0.02 day, then forward by 0.01 day before
// each sample: two additions of 0.01 round differently from one of 0.02, so the second sample
// differs in its last bits from the running day's.
TEST(SampleTimes, RunningCell) {
  const SampleTiming cell{SampleClock::kRunningCell, kSingleTwoHundredths};
  const SampleTiming day{SampleClock::kRunningDay, kSingleTwoHundredths};
  const struct {
    double jd;
    double t0, t1;  // days from JD 2451545
  } cases[] = {{2451545.5, 0x1.f5c28f6000000p-2, 0x1.0000000000000p-1},
               {2455260.268, 0x1.d068418937800p+11, 0x1.d0689374bc800p+11},
               {2447893.0, -0x1.c88051eb85000p+11, -0x1.c880000000000p+11},
               {2744000.987654, 0x1.1d99fe91e2158p+18, 0x1.1d99ff35b91f8p+18}};
  for (const auto& c : cases) {
    const std::array<double, 2> t = sample_times(cell, c.jd, 0);
    EXPECT_EQ(t[0], c.t0) << c.jd;
    EXPECT_EQ(t[1], c.t1) << c.jd;
    EXPECT_EQ(sample_times(day, c.jd, 0)[0], c.t0) << c.jd << ": the first sample alike";
    EXPECT_NE(sample_times(day, c.jd, 0)[1], c.t1) << c.jd << ": the second not";
  }
}

}  // namespace
}  // namespace kiro
