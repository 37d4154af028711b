// The orbit and position routines of Q_79: quadrants, the ecliptic body, the fixed Kepler
// steps and the velocity of the unperturbed orbit.
#include "programs/ephemeris_tests/orbit_position.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(RectToSpherical, LongitudeByQuadrant) {
  const kiro::ephemeris_tests::OrbitConstants k = kiro::ephemeris_tests::init_orbit_constants();
  struct Case {
    double x, y, z;
    double longitude, latitude;
  };
  // The axes come first, since there x or y is 0 and a plain quotient y / x fails or loses the
  // direction; then a point in each quadrant, and two with a latitude of 45 degrees north and
  // south.
  const Case cases[] = {
      {1, 0, 0, 0, 0},    {0, 1, 0, 90, 0},    {-1, 0, 0, 180, 0},  {0, -1, 0, 270, 0},
      {1, -1, 0, 315, 0}, {-1, 1, 0, 135, 0},  {-1, -1, 0, 225, 0}, {1, 1, 0, 45, 0},
      {1, 0, 1, 0, 45},   {0, 2, -2, 90, -45},
  };
  // PI is the program's 13-digit value while the arctangent is exact.
  constexpr double kTolerance = 1e-7;  // degrees
  for (const Case& c : cases) {
    const kiro::ephemeris_tests::Spherical s =
        kiro::ephemeris_tests::rect_to_spherical(k, c.x, c.y, c.z);
    EXPECT_NEAR(s.longitude, c.longitude, kTolerance)
        << "(" << c.x << ", " << c.y << ", " << c.z << ")";
    EXPECT_NEAR(s.latitude, c.latitude, kTolerance)
        << "(" << c.x << ", " << c.y << ", " << c.z << ")";
  }
  // A full turn in steps of 0.1 degree. The offset of 0.001 radian, about 0.057 degree, keeps the
  // samples off the axes, and the last one lies near 359.957, so the range 0 to below 360 is
  // tested close to both ends.
  for (int i = 0; i < 3600; ++i) {
    const double a = i * 0.1 * k.DEG + 1e-3;
    const kiro::ephemeris_tests::Spherical s =
        kiro::ephemeris_tests::rect_to_spherical(k, std::cos(a), std::sin(a), 0);
    ASSERT_GE(s.longitude, 0) << a;
    ASSERT_LT(s.longitude, 360) << a;
  }
}

// The Sun's vector, the body's vector and both velocities have z = 0, so nothing may bring in a
// latitude, not even by rounding: the comparison is exact.
TEST(GeocentricApparent, BodyOnTheEclipticKeepsLatitudeZero) {
  kiro::ephemeris_tests::Q79Ephemeris q;
  q.k = kiro::ephemeris_tests::init_orbit_constants();
  q.sun.S = {0.3, -0.95, 0};
  q.sun.Sdot = {0.016, 0.005, 0};
  q.sun.cos_eps = std::cos(0.409);
  q.sun.sin_eps = std::sin(0.409);
  kiro::ephemeris_tests::geocentric_apparent(q, 5, {1.2, 0.7, 0}, {-0.006, 0.011, 0});
  EXPECT_EQ(q.positions.LAT(0, 5), 0);
}

// An ephemeris holding one orbit in slot 3, the index its callers then pass on. M is in degrees;
// the tests convert it with DEG where they need radians.
kiro::ephemeris_tests::Q79Ephemeris with_orbit(double M, double e) {
  kiro::ephemeris_tests::Q79Ephemeris q;
  q.k = kiro::ephemeris_tests::init_orbit_constants();
  kiro::ephemeris_tests::OrbitElements& el = q.elements[3];
  el.M = M;
  el.e = e;
  el.a = 0.3870986;
  el.varpi = 1.32;
  el.node = 0.82;
  el.incl = 0.122;
  el.inv_mass = 6000000;
  return q;
}

TEST(SolveKeplerOrbit, FiveStepsReachTheSolutionForMercury) {
  // Five steps with no convergence test, against Kepler's equation solved to the last bit.
  double worst = 0, worst_M = 0;
  for (double M = 0; M < 360; M += 0.5) {
    kiro::ephemeris_tests::Q79Ephemeris q = with_orbit(M, 0.2056);
    kiro::ephemeris_tests::solve_kepler_orbit(q, 3);
    const double m = M * q.k.DEG;
    // Newton's method on E - e sin E = M in radians. A hundred steps are far more than it needs,
    // so E serves as the reference.
    double E = m;
    for (int i = 0; i < 100; ++i)
      E = E - (E - 0.2056 * std::sin(E) - m) / (1 - 0.2056 * std::cos(E));
    // Divided by ARCSEC the miss is in seconds of arc, so the limit below is a thousandth of a
    // second.
    const double miss = std::fabs(q.work.E - E) / q.k.ARCSEC;
    if (miss > worst) {
      worst = miss;
      worst_M = M;
    }
  }
  EXPECT_LT(worst, 1e-3) << "worst " << worst << "\" at M " << worst_M;
}

TEST(HeliocentricVector, VelocityIsTheMotionOfThePosition) {
  // With no perturbation the velocity equals the change of position in one hour.
  const double e = 0.2056;
  const double n = 4.0923344;  // Mercury's mean motion, degrees a day
  constexpr double kStep = 1.0 / 24;
  for (double M : {10.0, 100.0, 200.0, 300.0}) {
    auto position = [&](double at) {
      kiro::ephemeris_tests::Q79Ephemeris q = with_orbit(at, e);
      kiro::ephemeris_tests::solve_kepler_orbit(q, 3);
      // Takes the place of the perturbation step between the two calls: with no perturbation the
      // perturbed distance equals the plain one.
      q.work.r_pert = q.work.r;
      kiro::ephemeris_tests::heliocentric_vector(q, 3);
      return q;
    };
    const kiro::ephemeris_tests::Q79Ephemeris q = position(M);
    // Half a step to either side of M, so the difference is centred on the instant of the velocity
    // and its error stays of second order. For M = 100 the ends are about 99.915 and 100.085
    // degrees.
    const kiro::ephemeris_tests::Q79Ephemeris before = position(M - n * kStep / 2),
                                              after = position(M + n * kStep / 2);
    const kiro::ephemeris_tests::Vector3& v = q.work.velocity;
    // The tolerance is a share of the whole speed, because a single component can be close to
    // zero, where a relative comparison would fail.
    const double scale = std::hypot(v.x, v.y, v.z);
    EXPECT_NEAR((after.work.position.x - before.work.position.x) / kStep, v.x, 1e-3 * scale)
        << "M " << M;
    EXPECT_NEAR((after.work.position.y - before.work.position.y) / kStep, v.y, 1e-3 * scale)
        << "M " << M;
    EXPECT_NEAR((after.work.position.z - before.work.position.z) / kStep, v.z, 1e-3 * scale)
        << "M " << M;
  }
}

}  // namespace
