#include "programs/progressions/solar_arc.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/angles.h"

namespace kiro::progressions {
namespace {

// The difference of two angles in degrees, brought into (-180, 180].
double angle_off(double a, double b) {
  double d = std::fmod(a - b, 360.0);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

// A base chart and two progressed charts at latitude 48.85 with the Sun's right ascensions
// given; every cusp starts at -1 so that a cusp left alone shows.
ChartState charts_with_suns(double base_ramc, double ra_base, double ra_pro, double ra_re) {
  ChartState chart;
  chart.record(0).ramc = base_ramc;
  chart.positions.RA(0, kPointSun) = ra_base;
  const double ra[] = {ra_pro, ra_re};
  for (int k = kChartEvent; k <= kChartPrenatal; ++k) {
    ChartRecord& r = chart.record(k);
    r.latitude = 48.85;
    r.obliquity = 23.44 * DEG;
    r.cos_obliquity = std::cos(r.obliquity);
    r.sin_obliquity = std::sin(r.obliquity);
    r.ramc = 1;
    chart.positions.RA(k, kPointSun) = ra[k - kChartEvent];
    chart.positions.LON(k, kPointSun) = 10;
    chart.positions.LON(k, kPointMoon) = 200;
    for (int i = kPointMC; i <= kPointLastCusp; ++i) chart.positions.LON(k, i) = -1;
  }
  return chart;
}

TEST(SolarArc, RamcMovedByEachChartsOwnArc) {
  struct Case {
    const char* what;
    double base_ramc, ra_base, ra_pro, ra_re;
    double ramc_pro, ramc_re;
  };
  const Case cases[] = {
      {"arcs of 20 and 10 degrees", 100, 350, 10, 340, 120, 90},
      {"PRO Sun past 0 of right ascension", 100, 355, 5, 345, 110, 90},
      {"RE Sun before 0 of right ascension", 100, 5, 15, 355, 110, 90},
      {"RAMC past 360", 355, 0, 10, 350, 5, 345},
      {"RAMC below 0", 5, 0, 10, 350, 15, 355},
      {"no arc", 42, 200, 200, 200, 42, 42},
  };
  for (const Case& c : cases) {
    ChartState chart = charts_with_suns(c.base_ramc, c.ra_base, c.ra_pro, c.ra_re);
    solar_arc_mc(chart, 0);
    EXPECT_NEAR(chart.record(kChartEvent).ramc, c.ramc_pro, 1e-9) << c.what;
    EXPECT_NEAR(chart.record(kChartPrenatal).ramc, c.ramc_re, 1e-9) << c.what;
    for (int k = kChartEvent; k <= kChartPrenatal; ++k) {
      EXPECT_GE(chart.record(k).ramc, 0) << c.what;
      EXPECT_LT(chart.record(k).ramc, 360) << c.what;
    }
  }
}

// An arc of 90 degrees moves a RAMC of 90 to 180 (PRO) and to 0 (RE): the MC follows it, the
// Part of Fortune follows the new ascendant, and the Sun keeps its progressed place.
TEST(SolarArc, CuspsAndPartOfFortuneFollowTheRamc) {
  ChartState chart = charts_with_suns(90, 300, 30, 210);
  solar_arc_mc(chart, 0);
  const PositionTable& p = chart.positions;
  EXPECT_NEAR(angle_off(p.LON(kChartEvent, kPointMC), 180), 0, 1e-9);
  EXPECT_NEAR(angle_off(p.LON(kChartPrenatal, kPointMC), 0), 0, 1e-9);
  for (int k = kChartEvent; k <= kChartPrenatal; ++k) {
    for (int i = kPointMC; i <= kPointLastCusp; ++i) {
      EXPECT_NE(p.LON(k, i), -1) << "chart " << k << " cusp " << i;
    }
    // The ascendant lies a quarter turn or less ahead of the MC at this latitude.
    const double asc_ahead = fn_norm_deg(p.LON(k, kPointAsc) - p.LON(k, kPointMC));
    EXPECT_GT(asc_ahead, 0) << "chart " << k;
    EXPECT_LT(asc_ahead, 180) << "chart " << k;
    EXPECT_NEAR(p.LON(k, kPointFortune), fn_norm_deg(p.LON(k, kPointAsc) + 200 - 10), 1e-9)
        << "chart " << k;
    EXPECT_EQ(p.LON(k, kPointSun), 10) << "chart " << k;
  }
  EXPECT_EQ(p.RA(kChartEvent, kPointSun), 30);
  EXPECT_EQ(p.RA(kChartPrenatal, kPointSun), 210);
}

}  // namespace
}  // namespace kiro::progressions
