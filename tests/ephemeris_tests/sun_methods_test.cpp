// RARUV's three methods for the Sun: their agreement over two centuries, the passage through
// 0° within the light-time samples, method 3's zero latitude and unreduced longitude, and the
// quadrants of its polar form.
#include "programs/ephemeris_tests/sun_methods.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/calendar.h"
#include "programs/ephemeris_tests/raruv_program.h"
#include "tests/ephemeris_tests/ephemeris_fixture.h"

namespace {

using eph_test::arc_seconds;

// The program's set-up and methods for one event.
kiro::ephemeris_tests::RaruvProgram computed(const std::string& date, const std::string& time,
                                             double delta_t) {
  kiro::ephemeris_tests::RaruvProgram p;
  p.event.date = date;
  p.event.time = time;
  p.delta_t = delta_t;
  kiro::ephemeris_tests::chart_epoch_nutation(p);
  kiro::ephemeris_tests::compute_sun_methods(p);
  return p;
}

TEST(SunMethods, ThreeMethodsAgree) {
  double worst[4] = {}, worst_jd[4] = {};
  for (int year = 1900; year <= 2050; year += 7) {
    for (const char* md : {"01/15/", "04/02/", "07/21/", "10/09/"}) {
      const std::string date = md + std::to_string(year);
      const kiro::ephemeris_tests::RaruvProgram p = computed(date, "06h30m00s", 40);
      for (int m = 1; m <= 3; m += 2) {
        const kiro::ephemeris_tests::SunRow& r = p.rows[static_cast<size_t>(m)];
        const double miss = std::fabs(arc_seconds(r.longitude, p.rows[2].longitude));
        if (miss > worst[m]) {
          worst[m] = miss;
          worst_jd[m] = p.instant.jd0;
        }
        EXPECT_NEAR(arc_seconds(r.ra, p.rows[2].ra), 0, 30) << date << " method " << m;
        EXPECT_NEAR((r.de - p.rows[2].de) * 3600, 0, 15) << date << " method " << m;
      }
    }
  }
  EXPECT_LT(worst[1], 25) << "standard against theory: worst " << worst[1] << "\" at JD0 "
                          << worst_jd[1];
  EXPECT_LT(worst[3], 10) << "elements against theory: worst " << worst[3] << "\" at JD0 "
                          << worst_jd[3];
}

// The time text "HHhMMm00s" of a minute of the day.
std::string time_of_day(int minute) {
  const auto two = [](int n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
  return two(minute / 60) + "h" + two(minute % 60) + "m00s";
}

TEST(SunMethods, PassageThroughZeroKeepsTheLightTimeSmall) {
  // Around the March equinox of 2026 (14h46m UT) every five minutes: once the passage falls
  // between the two samples of method 1; its light time stays about 20".
  for (int minute = 13 * 60; minute <= 16 * 60; minute += 5) {
    const std::string time = time_of_day(minute);
    const kiro::ephemeris_tests::RaruvProgram p = computed("03/20/2026", time, 0);
    EXPECT_NEAR(arc_seconds(p.rows[1].longitude, p.rows[2].longitude), 0, 25) << time;
  }
}

TEST(SunMethods, ElementsLatitudeZeroAndLongitudeNotReduced) {
  // Every minute across the equinox: the latitude is zero to display precision, and near 0° the
  // longitude with its perturbations stands below 0 or at 360 and beyond.
  bool outside = false;
  for (int minute = 14 * 60; minute <= 15 * 60 + 30; ++minute) {
    const std::string time = time_of_day(minute);
    const kiro::ephemeris_tests::RaruvProgram p = computed("03/20/2026", time, 0);
    const kiro::ephemeris_tests::SunRow& r = p.rows[3];
    EXPECT_LT(std::fabs(r.latitude) * 3600, 1e-3) << time;
    EXPECT_NEAR(arc_seconds(r.longitude, p.rows[2].longitude), 0, 10) << time;
    outside = outside || r.longitude < 0 || r.longitude >= 360;
  }
  EXPECT_TRUE(outside) << "some longitude just below 0 or at 360";
}

TEST(XyToPolar, Quadrants) {
  const kiro::ephemeris_tests::OrbitConstants k = kiro::ephemeris_tests::init_orbit_constants();
  const double pi = k.PI;
  struct Case {
    double x, y, theta;
  };
  const Case cases[] = {
      {1, 0, 1.7e-9},     {-1, 0, pi - 1.7e-9}, {0, 1, pi / 2},      {0, -1, 1.5 * pi},
      {1, -1, 1.75 * pi}, {-1, 1, 0.75 * pi},   {-2, -2, 1.25 * pi},
  };
  for (const Case& c : cases) {
    const kiro::ephemeris_tests::Polar2 p = kiro::ephemeris_tests::xy_to_polar(k, c.x, c.y);
    EXPECT_NEAR(p.theta, c.theta, 1e-12) << "(" << c.x << ", " << c.y << ")";
    EXPECT_NEAR(p.rho, std::hypot(c.x, c.y), 1e-12) << "(" << c.x << ", " << c.y << ")";
  }
}

TEST(ChartEpochNutation, TimeScalesOfTheEvent) {
  // ΔT moves the methods' instant but not the epoch's obliquity and nutation.
  const kiro::ephemeris_tests::RaruvProgram a = computed("06/15/1988", "18h00m00s", 0);
  const kiro::ephemeris_tests::RaruvProgram b = computed("06/15/1988", "18h00m00s", 3600);
  EXPECT_DOUBLE_EQ(a.instant.jd0, kiro::date_string_to_jd("06/15/1988"));
  EXPECT_DOUBLE_EQ(b.instant.etfrac, 18.0 / 24 + 3600.0 / 86400);
  EXPECT_EQ(a.cos_eps, b.cos_eps);
  EXPECT_EQ(a.instant.dpsi, b.instant.dpsi);
  // An hour of ephemeris time moves the Sun about 2.5'.
  for (int m = 1; m <= 3; ++m) {
    const double moved = arc_seconds(b.rows[static_cast<size_t>(m)].longitude,
                                     a.rows[static_cast<size_t>(m)].longitude);
    EXPECT_NEAR(moved, 143, 5) << "method " << m;
  }
}

}  // namespace
