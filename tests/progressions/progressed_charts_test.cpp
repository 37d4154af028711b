#include "programs/progressions/progressed_charts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/angles.h"
#include "engine/calendar.h"
#include "engine/chart_frame.h"
#include "platform/failure.h"
#include "tests/progressions/fixture.h"

namespace kiro::progressions {
namespace {

double angle_off(double a, double b) {
  double d = std::fmod(a - b, 360.0);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

// Charts 2 and 3 stand at the birth place at their instants: JD0 a midnight, UT its hours.
TEST(ProgressedCharts, CastAtTheBirthPlaceAtTheirInstants) {
  for (short u : {kBija, kSecond, kTertOne, kTertTwo}) {
    ProgressionsFixture f;
    f.choose(u);
    const ChartRecord& base = f.state.chart.record(0);
    for (int k = kChartEvent; k <= kChartPrenatal; ++k) {
      const ProgressedInstant& e = f.tables.table.at(u + k - kChartEvent);
      const ChartRecord& r = f.state.chart.record(k);
      EXPECT_EQ(r.longitude, base.longitude) << "u " << u << " chart " << k;
      EXPECT_EQ(r.latitude, base.latitude) << "u " << u << " chart " << k;
      EXPECT_EQ(r.delta_t, base.delta_t) << "u " << u << " chart " << k;
      EXPECT_EQ(r.ut, e.hours) << "u " << u << " chart " << k;
      EXPECT_NEAR(r.jd0 + r.ut / 24, e.t + kJdOffset, 1e-9) << "u " << u << " chart " << k;
      EXPECT_EQ(r.jd0, date_string_to_jd(e.date)) << "u " << u << " chart " << k;
    }
    EXPECT_EQ(f.state.ephemeris.derived_ready, kProgressedChartsReady);
    EXPECT_EQ(f.state.names.ChartTitles[kChartEvent], " PRO");
    EXPECT_EQ(f.state.names.ChartTitles[kChartPrenatal], "  RE ");
  }
}

// TERT I and TERT II keep the frame of their instants; BIJA and SECOND move the RAMC by the
// Sun's arc in right ascension, each chart in its own direction, and keep the planets.
TEST(ProgressedCharts, SolarArcOnlyForBijaAndSecond) {
  for (short u : {kBija, kSecond, kTertOne, kTertTwo}) {
    ProgressionsFixture f;
    f.choose(u);
    ChartState& chart = f.state.chart;
    for (int k = kChartEvent; k <= kChartPrenatal; ++k) {
      ChartState framed = chart;
      cast_progressed_frame(framed, f.state.names, 0, k, f.tables.table.at(u + k - kChartEvent));
      const double dir = k == kChartEvent ? 1 : -1;
      const double ramc = chart.record(k).ramc;
      if (u == kBija || u == kSecond) {
        const double arc = chart.positions.RA(k, kPointSun) - chart.positions.RA(0, kPointSun);
        EXPECT_NEAR(angle_off(ramc, chart.record(0).ramc + arc), 0, 1e-9)
            << "u " << u << " dir " << dir;
        EXPECT_GT(std::fabs(angle_off(ramc, framed.record(k).ramc)), 0.1)
            << "u " << u << " chart " << k;
      } else {
        EXPECT_EQ(ramc, framed.record(k).ramc) << "u " << u << " chart " << k;
        for (int i = kPointMC; i <= kPointLastCusp; ++i) {
          EXPECT_EQ(chart.positions.LON(k, i), framed.positions.LON(k, i))
              << "u " << u << " cusp " << i;
        }
      }
      // The cusps follow the RAMC the chart holds.
      ChartState recast = chart;
      recast.K = static_cast<short>(k);
      house_cusps_from_ramc(recast);
      for (int i = kPointMC; i <= kPointLastCusp; ++i) {
        EXPECT_EQ(chart.positions.LON(k, i), recast.positions.LON(k, i))
            << "u " << u << " cusp " << i;
      }
      EXPECT_NEAR(
          chart.positions.LON(k, kPointFortune),
          fn_norm_deg(chart.positions.LON(k, kPointAsc) + chart.positions.LON(k, kPointMoon) -
                      chart.positions.LON(k, kPointSun)),
          1e-9)
          << "u " << u << " chart " << k;
    }
  }
}

// With the event at the birth instant both charts coincide with the base chart: the same
// instant, the same frame and the same planets, whatever the key.
TEST(ProgressedCharts, EventAtBirthGivesTheBaseChart) {
  for (short u : {kBija, kTertTwo}) {
    ProgressionsFixture f(
        "Birth\r\nLONDON\r\n03/10/1985\r\n14h30m00s\r\n 0.0500\r\n 51.3000\r\n 66\r\n");
    f.choose(u);
    const ChartState& chart = f.state.chart;
    for (int k = kChartEvent; k <= kChartPrenatal; ++k) {
      EXPECT_EQ(chart.record(k).jd0, chart.record(0).jd0) << "u " << u;
      EXPECT_NEAR(chart.record(k).ut, 14.5, 1e-7) << "u " << u;
      EXPECT_NEAR(angle_off(chart.record(k).ramc, chart.record(0).ramc), 0, 1e-7) << "u " << u;
      for (int i = 1; i <= kPointLastCusp; ++i) {
        EXPECT_NEAR(angle_off(chart.positions.LON(k, i), chart.positions.LON(0, i)), 0, 1e-7)
            << "u " << u << " chart " << k << " point " << i;
      }
    }
  }
}

// The base chart's planets come in once per run: computed and stored at the first key, not
// read again at the next.
TEST(ProgressedCharts, BasePlanetsLoadedOnce) {
  ProgressionsFixture f;
  f.choose(kTertOne);
  EXPECT_EQ(f.tables.planets_loaded, 1);
  EXPECT_EQ(f.state.menu.positions_stored, 1);
  ASSERT_TRUE(f.t.drive.exists("PL_RADIX.SEQ"));
  const double sun = f.state.chart.positions.LON(0, kPointSun);
  EXPECT_GT(sun, 349) << "the radix Sun in late Pisces";
  std::filesystem::remove(f.t.drive.drive() / "PL_RADIX.SEQ");
  f.choose(kSecond);
  EXPECT_EQ(f.state.chart.positions.LON(0, kPointSun), sun);

  // A new run with the positions stored reads them from the file.
  ProgressionsFixture g;
  g.state.menu.positions_stored = 1;
  EXPECT_THROW(g.choose(kSecond), pc::Failure) << "the planet file is read";
}

}  // namespace
}  // namespace kiro::progressions
