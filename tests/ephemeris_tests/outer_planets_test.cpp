// Q_79's outer planets: the Chebyshev sums against their definition, the middle of the span,
// the end-mark check with its message, the countdown, and the built-in table against the
// suite's ephemeris.
#include "programs/ephemeris_tests/outer_planets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ephemeris_tables.h"
#include "engine/series_outer.h"
#include "platform/screen.h"
#include "programs/ephemeris_tests/outer_planet_data.h"
#include "programs/ephemeris_tests/sun_theory.h"
#include "tests/ephemeris_tests/ephemeris_fixture.h"

namespace {

// The shortfall from 5e-7 is about 1.3e-15 for each unit of the sum: with a sum of 10 the round
// value would be off by 1.3e-14, more than the 1e-15 allowed for p.
constexpr double kUnit = 4.999999987376214e-07;  // 5e-7 in single precision

// A block of 3 N coefficients, orders N - 1 down to 0, from a rule (order, component).
template <typename Rule>
std::vector<kiro::ephemeris_tests::DataItem> coefficients(int N, Rule rule) {
  std::vector<kiro::ephemeris_tests::DataItem> items;
  // The highest order comes first, with its three components side by side: N = 17 gives 51 items,
  // the first three for order 16 and the last three for order 0.
  for (int k = N - 1; k >= 0; --k) {
    for (int j = 0; j < 3; ++j) items.push_back({{}, rule(k, j)});
  }
  return items;
}

// The series as defined, (c0 + 2 Σ c_k T_k(x)) × 5e-7, and its derivative by x (T_k' is
// k sin kθ / sin θ for x = cos θ, k² at x = 1).
double series(int N, double x, int j, double (*rule)(int, int)) {
  double sum = rule(0, j);
  for (int k = 1; k < N; ++k) sum += 2 * rule(k, j) * std::cos(k * std::acos(x));
  return sum * kUnit;
}
double series_slope(int N, double x, int j, double (*rule)(int, int)) {
  const double theta = std::acos(x);
  double sum = 0;
  for (int k = 1; k < N; ++k) {
    // At x = 1 the angle is 0 and the general formula would be 0 / 0, hence the limit k². There is
    // no such branch for x = -1, so sample points must stay off it.
    sum += 2 * rule(k, j) * (x == 1 ? k * k : k * std::sin(k * theta) / std::sin(theta));
  }
  return sum * kUnit;
}

// Whole numbers from -11 to 11 that differ between the three components of an order, so a swapped
// component shows. Order 16, component 2: 614 % 23 - 11 = 5.
double sample_rule(int k, int j) {
  return ((k * 37 + j * 11) % 23) - 11;
}
// Odd T_k are 0 at x = 0 and the even coefficients are 0, so p has nothing to add up. For N = 12
// the slopes 1, -3, 5, -7, 9, -11 sum to -6, which makes q1 = 2 × 5 × -6 × 5e-7 = -3e-5.
double odd_rule(int k, int j) {
  return k % 2 == 1 ? 5 + j : 0;
}

TEST(ChebyshevCorrections, SeriesAndDerivativeAsDefined) {
  constexpr int N = 17;
  constexpr double f = 0.37;  // the time factor passes straight into q
  for (double x : {-0.93, -0.4, 0.0, 0.25, 0.81, 1.0}) {
    auto items = coefficients(N, sample_rule);
    kiro::ephemeris_tests::DataReader data(items);
    const kiro::ephemeris_tests::Corrections c =
        kiro::ephemeris_tests::chebyshev_corrections(data, N, x, f, nullptr, 0);
    for (int j = 0; j < 3; ++j) {
      EXPECT_NEAR(c.p[j], series(N, x, j, sample_rule), 1e-15) << "p" << j + 1 << " at x " << x;
      // At x = 1 order 16 enters the slope with a weight of 256, and rounding errors grow with it,
      // so q needs a wider tolerance than p.
      EXPECT_NEAR(c.q[j], series_slope(N, x, j, sample_rule) * f, 1e-13)
          << "q" << j + 1 << " at x " << x;
    }
  }
}

TEST(ChebyshevCorrections, OddOrdersVanishInTheMiddleOfTheSpan) {
  constexpr int N = 12;
  auto items = coefficients(N, odd_rule);
  kiro::ephemeris_tests::DataReader data(items);
  const kiro::ephemeris_tests::Corrections c =
      kiro::ephemeris_tests::chebyshev_corrections(data, N, 0, 1, nullptr, 0);
  for (int j = 0; j < 3; ++j) {
    EXPECT_EQ(c.p[j], 0) << "p" << j + 1;
    EXPECT_NE(c.q[j], 0) << "q" << j + 1 << ": the odd orders still have a slope";
  }
}

TEST(KeplerOrbit, MeanAnomalyIsM0InTheMiddleOfTheSpan) {
  kiro::ephemeris_tests::OrbitConstants k = kiro::ephemeris_tests::init_orbit_constants();
  const kiro::ephemeris_tests::OuterFrame frame = kiro::ephemeris_tests::outer_frame(k, 180.5);
  EXPECT_EQ(frame.x, 0);
  EXPECT_EQ(k.PI, 3.1415927410125732) << "single-precision PI from here on";
  EXPECT_EQ(k.PI, static_cast<float>(4 * std::atan(1.0))) << "4 ATN(1) in single precision";
  kiro::ephemeris_tests::OuterElements el;
  el.a = 5.2029737;
  el.e = 0.048525422;
  el.omega = 274.169895 * k.DEG;
  el.incl = 1.308122 * k.DEG;
  el.node = 99.848097 * k.DEG;
  el.inv_mass = 1047.355;
  el.M0 = 239.954874 * k.DEG;
  const kiro::ephemeris_tests::KeplerOrbit o =
      kiro::ephemeris_tests::kepler_orbit(k, frame, el, 180.5);
  EXPECT_NEAR(o.E - el.e * std::sin(o.E), el.M0, 1e-12) << "Kepler's equation at M = M0";
}

// The five records with one record's coefficients changed by `extra` (one fewer or one more).
std::vector<kiro::ephemeris_tests::DataItem> block_with(int planet, int extra) {
  std::vector<kiro::ephemeris_tests::DataItem> block;
  for (int p = 0; p < kiro::ephemeris_tests::kOuterPlanetCount; ++p) {
    const kiro::ephemeris_tests::OuterPlanetRecord& r =
        kiro::ephemeris_tests::kOuterPlanetRecords[static_cast<size_t>(p)];
    block.push_back({r.name, 0});
    // The count is the table's own number of orders and is not adjusted for `extra`. That mismatch
    // is what puts a reader out of step with the end mark.
    for (double v : {static_cast<double>(r.orders.size()), r.a, r.e, r.omega, r.incl, r.node,
                     r.inv_mass, r.M0}) {
      block.push_back({{}, v});
    }
    for (const kiro::ephemeris_tests::ChebyshevOrder& o : r.orders) {
      for (double c : {o.x, o.y, o.z}) block.push_back({{}, c});
    }
    if (p == planet) {
      // One short: the end mark is taken as the last coefficient and the item after it, for
      // Jupiter the name of Saturn, is tested as the mark. One too many: the added 1 stands where
      // the mark is expected.
      if (extra < 0) block.pop_back();
      if (extra > 0) block.push_back({{}, 1});
    }
    block.push_back({{}, kiro::ephemeris_tests::kOuterEndMark});
  }
  return block;
}

TEST(OuterPlanetsDriver, BuiltInBlockIsTheRecordsWithTheirEndMarks) {
  EXPECT_EQ(kiro::ephemeris_tests::outer_planet_block(), block_with(-1, 0))
      << "the block as its layout reads";
  // Besides its coefficients each planet has ten items: the name, eight numbers and the end mark.
  // With three coefficients to an order that is 419 orders and 1,307 items.
  EXPECT_EQ(kiro::ephemeris_tests::outer_planet_block().size(), 5u * 10 + 1257u)
      << "1,257 coefficients in all";
}

TEST(OuterPlanetsDriver, EndMarkCheckEndsAfterTheFaultyPlanet) {
  struct Case {
    const char* what;
    int planet, extra;
    int failing_body;
  };
  const Case cases[] = {
      {"Pluto one coefficient short", 4, -1, 10},
      {"Pluto one coefficient too many", 4, +1, 10},
      {"Jupiter one coefficient short", 0, -1, 6},
  };
  for (const Case& c : cases) {
    eph_test::Q79Run run(2433282.5, 0);  // a sound run first: the planets already stored
    kiro::ephemeris_tests::Q79Program& p = run.p;
    pc::Screen screen;
    // A marker over the longitude of the sound run: it survives only if the driver stops before
    // storing this body.
    p.eph.positions.LON(0, c.failing_body) = -1;
    // The sound run left its single-precision PI in the constants, so the second run gets fresh
    // ones.
    p.eph.k = kiro::ephemeris_tests::init_orbit_constants();
    const bool ok = kiro::ephemeris_tests::outer_planets_driver(
        p.eph, block_with(c.planet, c.extra), screen, p.names.PointNames);
    EXPECT_FALSE(ok) << c.what;
    // The name of body b stands in row b + 4 and the message one row below: row 11 for Jupiter,
    // row 15 for Pluto.
    EXPECT_EQ(screen.text_at(c.failing_body + 5, 1, 10), "FALSCH !!!") << c.what;
    EXPECT_EQ(p.eph.positions.LON(0, c.failing_body), -1)
        << c.what << ": the faulty planet is not stored";
    for (int b = c.failing_body + 1; b <= 10; ++b) {
      EXPECT_EQ(screen.text_at(b + 4, 52, 3), "   ") << c.what << ": no later planet";
    }
  }
  pc::Screen screen;
  eph_test::Q79Run run(2433282.5, 0);
  EXPECT_TRUE(run.ok);
  EXPECT_EQ(run.screen.text_at(16, 1, 10), std::string(10, ' '))
      << "no message for the sound table";
}

TEST(OuterPlanetsDriver, NamesAndCountdownColumns) {
  eph_test::Q79Run run(2433282.5, 0);
  const char* names[] = {"JUP", "SAT", "URA", "NEP", "PLU"};
  for (int b = 6; b <= 10; ++b) {
    EXPECT_EQ(run.screen.text_at(b + 4, 52, 3), names[b - 6]) << "row " << b + 4;
    // The countdown ends at 1 beside each name (Jupiter from 128, Pluto from 59).
    EXPECT_EQ(run.screen.text_at(b + 4, 61, 3), "  1") << "row " << b + 4;
  }
}

// The corrected orbit against the suite's ephemeris, heliocentric, over the span 1800 to 2001
// of the series; and the velocity against the motion of the position
// in the frame of the date (the frame's own precession is not part of the velocity).
TEST(OuterPlanetSeries, FollowsTheSuitesOuterPlanets) {
  const std::vector<kiro::ephemeris_tests::DataItem> block =
      kiro::ephemeris_tests::outer_planet_block();
  double worst[11] = {}, worst_d[11] = {}, worst_v[11] = {};
  auto heliocentric = [&](double d_frame, double d, int body) {
    return eph_test::outer_heliocentric(block, d_frame, d, body);
  };
  for (double d = -36500; d <= 36500; d += 173.3) {
    kiro::Ephemeris e;
    kiro::read_fundamental_args(e.args);
    e.t = d - 36525;
    e.T = e.t / 36525 + 1;
    kiro::set_arguments(e.args, e.t, kiro::kArgumentRows);
    kiro::series_outer(e);
    for (int b = 6; b <= 10; ++b) {
      if (b == 10 && (e.T < 0 || e.T > 1))
        continue;  // the suite's Pluto is corrected for 1900 to 2000
      const kiro::ephemeris_tests::HeliocentricState h = heliocentric(d, d, b);
      const double* ref = e.vectors.XYZ[b];
      const double r = std::hypot(ref[0], ref[1], ref[2]);
      const double miss =
          std::hypot(h.position.x - ref[0], h.position.y - ref[1], h.position.z - ref[2]) / r *
          206265;
      if (miss > worst[b]) {
        worst[b] = miss;
        worst_d[b] = d;
      }
      const kiro::ephemeris_tests::HeliocentricState a = heliocentric(d, d + 0.5, b),
                                                     z = heliocentric(d, d - 0.5, b);
      const double vx = a.position.x - z.position.x, vy = a.position.y - z.position.y,
                   vz = a.position.z - z.position.z;
      const double v = std::hypot(h.velocity.x, h.velocity.y, h.velocity.z);
      worst_v[b] = std::max(
          worst_v[b], std::hypot(vx - h.velocity.x, vy - h.velocity.y, vz - h.velocity.z) / v);
    }
  }
  // The coefficients follow an orbit integrated from initial states fitted to these series,
  // which does not follow the series' short-period errors: measured worst (|difference| / r)
  // 36.6", 64.0", 35.6" and 48.7" for Jupiter to Neptune, Pluto 18.7" in 1900 to 2000.
  const double tolerance[11] = {0, 0, 0, 0, 0, 0, 40, 70, 40, 52, 20};
  for (int b = 6; b <= 10; ++b) {
    EXPECT_LT(worst[b], tolerance[b])
        << "body " << b << ": worst " << worst[b] << "\" at d " << worst_d[b];
    EXPECT_LT(worst_v[b], 1e-4) << "body " << b << ": velocity against the motion, relative";
  }
}

}  // namespace

namespace kiro::ephemeris_tests {
// Comparing two vectors of DataItem finds this operator through the namespace of DataItem, so it
// can't move into the unnamed one. Numbers must match exactly, without a tolerance.
bool operator==(const DataItem& a, const DataItem& b) {
  return a.text == b.text && a.number == b.number;
}
}  // namespace kiro::ephemeris_tests
