// Q_79's planetary theory: the Sun's and the Moon's quantities with their reference values,
// every body against the suite's own ephemeris, and the edge cases of the Sun and the Moon.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/calendar.h"
#include "engine/units.h"
#include "programs/ephemeris_tests/moon_theory.h"
#include "programs/ephemeris_tests/sun_theory.h"
#include "tests/ephemeris_tests/ephemeris_fixture.h"

namespace {

using eph_test::arc_seconds;
using eph_test::EngineRun;
using eph_test::Q79Run;
using kiro::kJd1900;

constexpr double kJd2000 = 2451544.5;  // 2000 January 1, 0h

TEST(SunTheory, MeanArgumentsAtTheEpoch) {
  const kiro::ephemeris_tests::OrbitConstants k = kiro::ephemeris_tests::init_orbit_constants();
  const kiro::ephemeris_tests::SunTheory s = kiro::ephemeris_tests::sun_theory_steps(k, 0, 0);
  constexpr double kTolerance = 5e-6;  // degrees, the digits given
  EXPECT_NEAR(s.a[kiro::ephemeris_tests::sun_arg::kSunLongitude], 279.69668, kTolerance)
      << "a2, Sun's mean longitude";
  EXPECT_NEAR(s.a[kiro::ephemeris_tests::sun_arg::kSunAnomaly], 358.47583, kTolerance)
      << "a9, Sun's mean anomaly";
  // The long-period terms still contribute at d = 0.
  EXPECT_GT(std::fabs(s.P), 1e-4) << "P in degrees";
  EXPECT_NE(s.radius_sum, 0) << "radius perturbations";
}

TEST(SunTheory, ObliquityAndAberrationOfJ2000) {
  // 2000 January 1.5: the mean obliquity is 23°26'21.4"; the Sun's apparent place lies about
  // 20.5" (the aberration) behind its true place plus the nutation.
  Q79Run r(kJd2000, 12);
  const kiro::ephemeris_tests::OrbitConstants k = kiro::ephemeris_tests::init_orbit_constants();
  const kiro::ephemeris_tests::SunTheory s =
      kiro::ephemeris_tests::sun_theory_steps(k, r.p.eph.time.d, r.p.eph.time.T);
  EXPECT_NEAR(r.p.eph.sun.eps0 / k.DEG * 3600, 84381.4, 0.2) << "mean obliquity, seconds of arc";
  EXPECT_NEAR((r.p.eph.sun.eps - r.p.eph.sun.eps0) / k.DEG * 3600, s.deps * 3600, 1e-9)
      << "true - mean";
  EXPECT_NEAR(arc_seconds(r.lon(1), s.lambda + s.dpsi), -20.5, 0.4) << "aberration, seconds of arc";
  EXPECT_NEAR(r.p.eph.sun.dpsi * 3600, -13.9, 1.0) << "nutation in longitude, seconds of arc";
}

TEST(SunTheory, LatitudeIsExactlyZero) {
  for (double jd : {kJd1900 + 0.5, kJd2000, 2460000.5}) {
    Q79Run r(jd, 6);
    EXPECT_EQ(r.lat(1), 0) << "JD " << jd;
    EXPECT_EQ(r.p.eph.sun.S.z, 0) << "JD " << jd;
  }
}

TEST(MoonTheory, LongitudeNearZeroStaysBelow360) {
  // A month of Moon in steps of 0.01 day: every longitude in [0, 360), and the passages
  // through 0° give values just below 360, never negative ones.
  const kiro::ephemeris_tests::OrbitConstants k = kiro::ephemeris_tests::init_orbit_constants();
  double highest = 0;
  for (int i = 0; i < 3000; ++i) {
    const double t = 9000 + 0.01 * i;
    const kiro::ephemeris_tests::MoonPosition m =
        kiro::ephemeris_tests::moon_position(k, t, (t + 36525) / 36525);
    ASSERT_GE(m.longitude, 0) << "t " << t;
    ASSERT_LT(m.longitude, 360) << "t " << t;
    highest = std::max(highest, m.longitude);
  }
  EXPECT_GT(highest, 359.9) << "the passage through 0 lies in the sweep";
}

// Every body against the suite's own ephemeris over three spans, every 5 days at 7h30m, so
// that the closest approaches of Venus and Mars to the Earth, where the differences are
// largest, are not passed over. The test prints the worst difference of each body and span as
// the README's table, and where each falls. Each limit is the measured worst rounded up by
// about 5%, so that a change of the theory or its data that moves a body shows; the reasons
// for the sizes:
// - Sun to Mars: the two theories' own errors, seen largest from a planet near the Earth (Mars
//   at its close oppositions of 1956, 1830 and 2099).
// - Jupiter to Pluto, 1900 to 1999: the outer planets' series follow an integrated orbit, which
//   does not follow the suite's short-period errors (some 20" to 40").
// - Pluto, 1800 to 1899: the suite's Pluto has no correction before 1900 (it is made for 1900
//   to 2000); Q_79's follows the integrated orbit.
// - Jupiter to Pluto, 2002 to 2100: the series end in 2001 and their corrections keep the
//   values of the span's end, so the planets drift from their orbits.
TEST(Q79Theory, AgreesWithTheSuitesEphemeris) {
  constexpr double kSampleDays = 5;
  constexpr double kHour = 7.5;
  struct Span {
    const char* name;
    double first_jd, last_jd;
    double limit[11];  // seconds of arc by body, longitude and latitude together
  };
  // Measured worst, Sun to Pluto:
  // 1900-1999: 16.5 23.5 24.3 56.9 59.7 23.8 22.7 18.9 38.1 14.3
  // 1800-1899: 15.0 24.6 20.3 51.2 70.6 24.7 22.1 21.9 23.4 1993.9
  // 2002-2100: 13.0 24.9 26.1 66.0 106.3 546.0 947.9 408.7 411.3 2319.5
  const Span spans[] = {
      {"1900-1999", kJd1900 + 0.5, kJd2000, {0, 18, 25, 26, 60, 63, 25, 24, 20, 41, 16}},
      {"1800-1899", 2378496.5, kJd1900, {0, 16, 26, 22, 54, 75, 26, 24, 23, 25, 2094}},
      {"2002-2100", 2452275.5, 2488069.5, {0, 14, 27, 28, 70, 112, 574, 996, 430, 432, 2436}},
  };
  const char* names[] = {"",        "Sun",    "Moon",   "Mercury", "Venus", "Mars",
                         "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto"};
  double worst[3][11] = {}, worst_jd[3][11] = {};
  for (int s = 0; s < 3; ++s) {
    for (double jd = spans[s].first_jd; jd < spans[s].last_jd; jd += kSampleDays) {
      Q79Run q(jd, kHour);
      ASSERT_TRUE(q.ok);
      EngineRun e(jd, kHour);
      for (int b = 1; b <= 10; ++b) {
        const double miss =
            std::hypot(arc_seconds(q.lon(b), e.lon(b)), (q.lat(b) - e.lat(b)) * 3600);
        if (miss > worst[s][b]) {
          worst[s][b] = miss;
          worst_jd[s][b] = jd;
        }
      }
    }
  }
  std::printf("| body | %s | %s | %s |\n|---|---:|---:|---:|\n", spans[0].name, spans[1].name,
              spans[2].name);
  for (int b = 1; b <= 10; ++b)
    std::printf("| %s | %.0f\" | %.0f\" | %.0f\" |\n", names[b], worst[0][b], worst[1][b],
                worst[2][b]);
  for (int s = 0; s < 3; ++s)
    for (int b = 1; b <= 10; ++b) {
      const std::string date = kiro::jd_to_date_string(worst_jd[s][b]);
      std::printf("%s %-8s worst %7.1f\" on %s\n", spans[s].name, names[b], worst[s][b],
                  date.c_str());
      EXPECT_LT(worst[s][b], spans[s].limit[b])
          << spans[s].name << " " << names[b] << ": worst " << worst[s][b] << "\" on " << date;
    }
}

TEST(Q79Theory, RightAscensionAndDeclinationByTheTrueObliquity) {
  // The equator of every body from its ecliptic place, checked by the inverse rotation. The
  // program's quadrant corrections add its own PI (single precision for the outer planets),
  // a few hundredths of a second of arc off the exact half turn.
  constexpr double kTolerance = 0.2;  // seconds of arc
  Q79Run r(kJd2000, 0);
  const double ce = r.p.eph.sun.cos_eps, se = r.p.eph.sun.sin_eps;
  for (int b = 1; b <= 10; ++b) {
    const double deg = b <= 5 ? kiro::ephemeris_tests::init_orbit_constants().DEG : r.p.eph.k.DEG;
    const double a = r.p.eph.positions.RA(0, b) * deg, d = r.p.eph.positions.DE(0, b) * deg;
    const double x = std::cos(a) * std::cos(d), y = std::sin(a) * std::cos(d), z = std::sin(d);
    const double ye = y * ce + z * se, ze = -y * se + z * ce;
    double lon = std::atan2(ye, x) / deg;
    EXPECT_NEAR(arc_seconds(lon, r.lon(b)), 0, kTolerance) << "body " << b;
    EXPECT_NEAR((std::asin(ze) / deg - r.lat(b)) * 3600, 0, kTolerance) << "body " << b;
  }
}

TEST(Q79Theory, OuterPlanetsBeyondTheSeriesSpan) {
  // Past 2001 the corrections keep their values at the span's end: the planets stay near the
  // suite's ephemeris instead of running off with the polynomials (Pluto left out: the
  // suite's Pluto has no correction past 2000).
  const double jd = 2461119.5;  // 2026 March 20
  Q79Run q(jd, 0);
  EngineRun e(jd, 0);
  for (int b = 6; b <= 9; ++b) {
    EXPECT_LT(std::fabs(arc_seconds(q.lon(b), e.lon(b))), 900) << "body " << b;
    EXPECT_LT(std::fabs(q.lat(b) - e.lat(b)) * 3600, 300) << "body " << b;
  }
}

}  // namespace

namespace {

// Group 6 of the Moon's latitude takes one quantity y in both of its 5" terms, the Sun's mean
// anomaly: 5 sin(F − l') and −5 sin(F + 2l'). At t = 1255.3 taking the Moon's mean anomaly l for
// y in the second term (−5 sin(l + F + l')) would give a latitude 10" lower.
TEST(MoonTheory, LatitudeGroupSixTakesOneQuantity) {
  const kiro::ephemeris_tests::OrbitConstants k = kiro::ephemeris_tests::init_orbit_constants();
  const double t = 1255.3;
  const kiro::ephemeris_tests::MoonPosition m =
      kiro::ephemeris_tests::moon_position(k, t, (t + 36525) / 36525);
  EXPECT_NEAR(m.latitude * 3600, 13500.60, 0.05) << "seconds of arc";
}

}  // namespace
