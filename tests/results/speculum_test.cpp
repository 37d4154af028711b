// The speculum of a chart: the reference points of each body, its side of the meridian, the
// cusps' oblique ascensions, circumpolar points, and the quadrant labels.
#include "results/speculum.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/angles.h"

namespace kiro {

using namespace results;

namespace {

// Chart 0 with its RAMC and geographic latitude, and the Sun at a right ascension and
// declination.
ChartState chart_with_sun(double ramc, double phi, double ra, double de) {
  ChartState chart;
  chart.K = 0;
  ChartRecord& r = chart.record(0);
  r.ramc = ramc;
  r.ramc_rad = ramc * DEG;
  r.latitude = phi;
  r.latitude_rad = phi * DEG;
  chart.positions.RA(0, kPointSun) = ra;
  chart.positions.DE(0, kPointSun) = de;
  return chart;
}

TEST(Speculum, ReferencePoints) {
  // Semi-arc speculum computed independently with full-precision pi: RAMC 100, latitude 45.
  struct Case {
    const char* what;
    double ra, de;
    double pole_tangent, oa, mdo;
  };
  const Case cases[] = {
      {"east, above the horizon", 160, 20, 0.538869448619, 148.689114855812, 48.498250375671},
      {"west, above: an oblique descension", 40, 20, 0.538869448619, -51.310885144188,
       48.498250375671},
      {"east, below the horizon", 250, -20, 0.269434724309, 255.627825655428, -24.249125187835},
  };
  for (const Case& c : cases) {
    ChartState chart = chart_with_sun(100, 45, c.ra, c.de);
    SpeculumTable s;
    speculum_compute_chart(chart, s);
    EXPECT_NEAR(chart.positions.POLE(0, kPointSun), c.pole_tangent, 1e-9) << c.what;
    EXPECT_NEAR(chart.positions.OA(0, kPointSun), c.oa, 1e-8) << c.what;
    EXPECT_NEAR(s.mdo(0, kPointSun), c.mdo, 1e-8) << c.what;
    EXPECT_FALSE(s.is_circumpolar(0, kPointSun)) << c.what;
  }
}

TEST(Speculum, SideOfTheMeridian) {
  // At the equator every pole is 0, so the oblique ascension is the right ascension itself.
  struct Case {
    const char* what;
    double ramc, ra;
    double oa;
  };
  const Case cases[] = {
      {"RAMC - 10: H = 350, west, a descension", 300, 290, -290},
      {"RAMC + 10: H = 10, east, an ascension", 300, 310, 310},
      {"on the upper meridian: an ascension equal to the RA", 300, 300, 300},
      {"H = 340 without raising the RA: west", 10, 350, -350},
      {"RA below the RAMC raised by a turn: H = 15, east", 350, 5, 5},
  };
  for (const Case& c : cases) {
    ChartState chart = chart_with_sun(c.ramc, 0, c.ra, 0);
    SpeculumTable s;
    speculum_compute_chart(chart, s);
    EXPECT_NEAR(chart.positions.OA(0, kPointSun), c.oa, 1e-9) << c.what;
    EXPECT_EQ(chart.positions.POLE(0, kPointSun), 0) << c.what;
  }
}

TEST(Speculum, CuspsKeepTheirUnreducedObliqueAscension) {
  ChartState chart = chart_with_sun(300, 45, 10, 0);
  SpeculumTable s;
  speculum_compute_chart(chart, s);
  const double t = std::tan(45 * DEG);
  const double thirds[] = {0, 1, 2, 3, 2, 1};  // MC, 11, 12, ASC, 2, 3
  for (int i = kPointMC; i <= kPointLastCusp; ++i) {
    EXPECT_DOUBLE_EQ(chart.positions.OA(0, i), 300 + 30.0 * (i - kPointMC)) << "cusp " << i;
    EXPECT_NEAR(chart.positions.POLE(0, i), thirds[i - kPointMC] / 3 * t, 1e-15) << "cusp " << i;
  }
  EXPECT_DOUBLE_EQ(chart.positions.OA(0, kPointLastCusp), 450);
}

TEST(Speculum, CircumpolarPointsStayFinite) {
  // At latitude 70 a declination beyond 20 degrees never sets (north) or never rises (south).
  double worst_q = 0;
  for (double phi : {70.0, -70.0, 66.56, 89.0}) {
    for (double de : {-30.0, -20.0, 19.99, 20.0, 25.0, 60.0}) {
      for (double ra = 0; ra < 360; ra += 7.5) {
        ChartState chart = chart_with_sun(100, phi, ra, de);
        SpeculumTable s;
        speculum_compute_chart(chart, s);
        const double q = std::fabs(std::tan(de * DEG) * std::tan(phi * DEG));
        const double pole = chart.positions.POLE(0, kPointSun);
        const double oa = chart.positions.OA(0, kPointSun);
        const double mdo = s.mdo(0, kPointSun);
        ASSERT_TRUE(std::isfinite(pole) && std::isfinite(oa) && std::isfinite(mdo))
            << "phi " << phi << " de " << de << " ra " << ra;
        EXPECT_LT(std::fabs(oa), 360);
        EXPECT_LE(std::fabs(mdo), 180);
        EXPECT_EQ(s.is_circumpolar(0, kPointSun), q >= 1) << "phi " << phi << " de " << de;
        if (q >= 1) worst_q = std::max(worst_q, q);
      }
    }
  }
  EXPECT_GT(worst_q, 1) << "the sweep reaches circumpolar points";
}

TEST(QuadrantLabels, BordersBelongToTheLowerQuadrant) {
  struct Case {
    double d;  // |OA| - RAMC
    const char* label;
    double base;
  };
  const Case cases[] = {{0, "(1)", 0},       {90, "(1)", 0},      {90.5, "(2)", 90},
                        {180, "(2)", 90},    {180.5, "(3)", 180}, {270, "(3)", 180},
                        {270.5, "(4)", 270}, {359, "(4)", 270}};
  ChartState chart;
  chart.K = 1;
  chart.positions.OA(1, kPointMC) = 50;
  int i = 1;
  for (const Case& c : cases) {
    // Ascensions and descensions alike, and differences below 0 brought up by 360.
    const double oa = std::fmod(50 + c.d, 360);
    chart.positions.OA(1, i) = i % 2 == 0 ? -oa : oa;
    ++i;
  }
  SpeculumTable s;
  quadrant_labels(chart, s, 0);
  i = 1;
  for (const Case& c : cases) {
    EXPECT_EQ(s.quadrant_label[0][i], c.label) << "d = " << c.d;
    EXPECT_EQ(s.quadrant_base[0][i], c.base) << "d = " << c.d;
    ++i;
  }
}

}  // namespace
}  // namespace kiro
