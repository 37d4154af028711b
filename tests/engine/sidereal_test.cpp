// The sidereal correction of the return searches and the regula-falsi iteration they share.
#include "engine/sidereal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/return_search.h"

namespace kiro {
namespace {

// Reference values evaluated apart from this code from the polynomial with the single-precision
// coefficients.
TEST(SiderealOffset, ReferenceInstants) {
  const struct {
    double jd;
    double degrees;
  } cases[] = {{2415020.0, 6.6512178960400945},          // T = 0
               {2433419.1041666665, 5.953470916305292},  // 05/17/1950 14h30m UT
               {2451545.0, 5.263509069108473},           // J2000.0
               {2448057.9375, 5.38944800004867}};        // 06/15/1990 10h30m UT
  for (const auto& c : cases) EXPECT_NEAR(sidereal_offset(c.jd), c.degrees, 1e-12) << "JD " << c.jd;
}

TEST(SiderealOffset, CorrectionGrowsWithTimeAfterBirth) {
  const double birth = 2433419.1041666665;
  EXPECT_EQ(sidereal_correction(birth, birth), 1.387999964208575E-05)
      << "only the constant at birth";
  // The correction of the TERT 1 operational date of the desk's data: 82.05 arc seconds.
  EXPECT_NEAR(sidereal_correction(birth, 2433954.901585682), 0.02279296665489028, 1e-12);
  // About 50.26" a year (with the nutation terms within 20"), negative before birth.
  for (double years : {-40.0, -10.0, 10.0, 40.0}) {
    const double c = sidereal_correction(birth, birth + years * 365.25);
    EXPECT_NEAR(c * 3600, years * 50.26, 20) << years << " years";
  }
}

// A difference brought back by a turn beyond 220 degrees, as the searches take it.
double wrapped(double f) {
  return std::fabs(f) > 220 ? f - std::copysign(360.0, f) : f;
}
// A Moon at 13.5 degrees a day on its target at day 1, a Sun at 1 degree a day at day 10.5.
double moon(double x) {
  return wrapped(13.5 * (x - 1));
}
double sun(double x) {
  return wrapped(x - 10.5);
}

// The iteration on differences that enclose a root: each case with the steps it takes.
TEST(ReturnSearch, StepsAndStop) {
  struct Case {
    const char* what;
    SearchPoint a, b;
    double (*f)(double);
    double root;
    short steps;
    double tolerance;
    bool met;
    double window = kLunarWindow;
  };
  const Case cases[] = {
      // Exact at once, but the stop test compares with b of the step before: one step more.
      {"linear", {0, -3}, {10, 7}, [](double x) { return x - 3; }, 3, 2, 0, true},
      // A jump: only the bracket (b moves to a on a change of sign) closes in on it, halving
      // the interval each step; neither 16 steps nor 16 more from a second bracket of half a day
      // reach 1E-6.
      {"jump",
       {0, -1},
       {10, 1},
       [](double x) { return x < 1.25 ? -1.0 : 1.0; },
       1.25,
       32,
       1e-3,
       false},
      // Ends whose differences do not enclose the target, one of them a turn off (a target
      // further from the bracket than the bracket reaches): 16 steps do not get there; a
      // window of half a day next to the last estimate does, in two steps more.
      {"Moon, an end a turn off", {1.07, moon(1.07) - 360}, {2.8, moon(2.8)}, moon, 1, 18, 0, true},
      // The same with the Sun 10.5 degrees past the bracket of 4 days about day 0, in windows of
      // 4 days.
      {"Sun beyond its bracket", {-4, sun(-4)}, {4, sun(4) + 360}, sun, 10.5, 18, 0, true, 4},
  };
  for (const Case& c : cases) {
    std::vector<short> shown;
    const SearchResult r = return_search(
        c.a, c.b, c.f, [&](short n) { shown.push_back(n); }, 1, c.window);
    EXPECT_NEAR(r.x, c.root, c.tolerance) << c.what;
    EXPECT_EQ(r.steps, c.steps) << c.what;
    EXPECT_EQ(r.met, c.met) << c.what;
    ASSERT_EQ(shown.size(), static_cast<size_t>(r.steps))
        << c.what << ": the counter of every step";
    EXPECT_EQ(shown.back(), r.steps) << c.what;
  }
}

}  // namespace
}  // namespace kiro
