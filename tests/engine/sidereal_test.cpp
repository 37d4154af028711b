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

// The same Moon over many turns: it comes back to its target every 360 / 13.5 days.
constexpr double kTestMonth = 360 / 13.5;
double cycling_moon(double x) {
  return wrapped(std::fmod(13.5 * (x - 1), 360));
}

// Ends a turn off, so that the crossing is met after the second bracket, at day 1; a rule moves
// it by whole months to the crossing the rule stands for, and keeps it when it is that one. With
// a lead, the rule counts from the longitude that lies that much short of the target: the Moon
// passes it lead / 13.5 days before the crossing (after it, for a lead below 0), and that
// passage, not the crossing, decides the side of the instant.
TEST(ReturnSearch, RuleMovesTheCrossingMetAfterTheSecondBracket) {
  const SearchPoint a{1.07, moon(1.07) - 360}, b{2.8, moon(2.8)};
  const SearchResult plain = return_search(a, b, cycling_moon, {});
  ASSERT_TRUE(plain.met);
  ASSERT_EQ(plain.steps, 18) << "the case meant: met after the second bracket";
  struct Case {
    const char* what;
    ReturnSide side;
    double instant;
    double moved;  // months
    double lead = 0;
  };
  const Case cases[] = {
      {"last at or before, kept", ReturnSide::kAtOrBefore, 1.5, 0},
      {"first at or after, kept", ReturnSide::kAtOrAfter, 0.5, 0},
      {"on the instant, last at or before", ReturnSide::kAtOrBefore, 1, 0},
      {"on the instant, first at or after", ReturnSide::kAtOrAfter, 1, 0},
      {"after the instant: a month back", ReturnSide::kAtOrBefore, 0.5, -1},
      {"before the instant: a month on", ReturnSide::kAtOrAfter, 1.5, 1},
      {"two months before the last", ReturnSide::kAtOrBefore, 1 + 2 * kTestMonth + 3, 2},
      {"a month after the first", ReturnSide::kAtOrAfter, 1 - kTestMonth - 3, -1},
      // The crossing a twentieth of a day from the instant, its passage a tenth of a day off.
      {"just after the instant: a month back", ReturnSide::kAtOrBefore, 0.95, -1},
      {"just after, passed before the instant: kept", ReturnSide::kAtOrBefore, 0.95, 0, 1.35},
      {"passed after the instant: a month back", ReturnSide::kAtOrBefore, 0.85, -1, 1.35},
      {"before, passed after the instant: a month back", ReturnSide::kAtOrBefore, 1.05, -1, -1.35},
      {"just before the instant: a month on", ReturnSide::kAtOrAfter, 1.05, 1},
      {"just before, reached after the instant: kept", ReturnSide::kAtOrAfter, 1.05, 0, -1.35},
      {"reached before the instant: a month on", ReturnSide::kAtOrAfter, 1.15, 1, -1.35},
      {"after, reached before the instant: a month on", ReturnSide::kAtOrAfter, 0.95, 1, 1.35},
  };
  for (const Case& c : cases) {
    std::vector<short> shown;
    const ReturnRule rule{c.side, c.instant, kTestMonth, c.lead, {}};
    const SearchResult r = return_search(
        a, b, cycling_moon, [&](short n) { shown.push_back(n); }, 1, kLunarWindow, rule);
    EXPECT_TRUE(r.met) << c.what;
    EXPECT_EQ(r.moved, c.moved) << c.what;
    EXPECT_NEAR(r.x, 1 + c.moved * kTestMonth, 1e-6) << c.what;
    EXPECT_NEAR(cycling_moon(r.x), 0, 1e-5) << c.what << ": on the target";
    if (c.moved == 0) {
      EXPECT_EQ(r.x, plain.x) << c.what << ": the crossing kept to the last bit";
      EXPECT_EQ(r.steps, plain.steps) << c.what;
    }
    ASSERT_EQ(shown.size(), static_cast<size_t>(r.steps)) << c.what;
    EXPECT_EQ(shown.back(), r.steps) << c.what;
  }
}

// A search that meets its tolerance in its first steps is left as it is, whatever the rule.
TEST(ReturnSearch, RuleLeavesASearchMetInItsFirstSteps) {
  const ReturnRule rule{ReturnSide::kAtOrBefore, 0, 100, 0, {}};
  const SearchResult r = return_search(
      {0, -3}, {10, 7}, [](double x) { return x - 3; }, {}, 1, kLunarWindow, rule);
  EXPECT_EQ(r.x, 3);
  EXPECT_EQ(r.steps, 2);
  EXPECT_EQ(r.moved, 0);
}

// A target that follows the cycle (each month 1.35 degrees further, a tenth of a day of the
// Moon's way): near the instant the check can send the search back to the crossing it left, and
// of the two the one whose passage of the longitude counted from lies on the rule's side stands,
// with the target set back to it. Counted from a longitude that stays (the lead growing with the
// target), the month's own passage decides and the check does not go back.
TEST(ReturnSearch, TargetFollowingTheCycle) {
  const struct {
    const char* what;
    ReturnSide side;
    double instant;
    double lead;                 // at the crossing first met
    bool lead_follows;           // the lead grows with the target
    double x;                    // the crossing that stands
    std::vector<double> months;  // the targets asked for, in order
  } cases[] = {
      // The crossing at day 1 lies after the instant; a month back, the target's crossing of
      // the month left would come before it.
      {"back a month, and there it stays",
       ReturnSide::kAtOrBefore,
       0.95,
       0,
       false,
       1 - kTestMonth - 0.1,
       {-1}},
      // The target of day 1 comes back before the instant, the next month's own target only
      // after it.
      {"on a month, and back to the first",
       ReturnSide::kAtOrBefore,
       1 + kTestMonth + 0.05,
       0,
       false,
       1,
       {1, 0}},
      // The same, counted from the first month's target: the next month passes it before the
      // instant, and its crossing after the instant stands.
      {"counted from a longitude that stays, on a month",
       ReturnSide::kAtOrBefore,
       1 + kTestMonth + 0.05,
       0,
       true,
       1 + kTestMonth + 0.1,
       {1}},
      // The next month's crossing comes before the instant, but its passage, a tenth of a day
      // after the crossing, only after it.
      {"crossing before, passage after the instant: back to the first",
       ReturnSide::kAtOrBefore,
       1 + kTestMonth + 0.15,
       -1.35,
       false,
       1,
       {1, 0}},
      // The mirror: the month before crosses after the instant, but passes before it.
      {"crossing after, passage before the instant: back to the first",
       ReturnSide::kAtOrAfter,
       0.85 - kTestMonth,
       1.35,
       false,
       1,
       {-1, 0}},
  };
  for (const auto& c : cases) {
    double shift = 0;
    std::vector<double> asked;
    const ReturnRule rule{c.side, c.instant, kTestMonth, c.lead, [&](double months) {
                            asked.push_back(months);
                            shift = 1.35 * months;
                            return c.lead_follows ? c.lead + shift : c.lead;
                          }};
    const SearchResult r = return_search(
        {1.07, moon(1.07) - 360}, {2.8, moon(2.8)},
        [&](double x) { return wrapped(std::fmod(13.5 * (x - 1) - shift, 360)); }, {}, 1,
        kLunarWindow, rule);
    EXPECT_TRUE(r.met) << c.what;
    EXPECT_NEAR(r.x, c.x, 1e-6) << c.what;
    EXPECT_EQ(asked, c.months) << c.what;
    EXPECT_EQ(r.moved, c.months.back()) << c.what;
    const double passage = r.x - (c.lead_follows ? c.lead + shift : c.lead) / 13.5;
    if (c.side == ReturnSide::kAtOrBefore) {
      EXPECT_LE(passage, c.instant) << c.what;
    } else {
      EXPECT_GE(passage, c.instant) << c.what;
    }
  }
}

// A period that does not fit the body sends every move back to the same crossing: after three
// moves the search ends, not met.
TEST(ReturnSearch, RuleMovesAtMostThreeTimes) {
  const ReturnRule rule{ReturnSide::kAtOrBefore, 0.5, 1, 0, {}};
  const SearchResult r = return_search({1.07, moon(1.07) - 360}, {2.8, moon(2.8)}, cycling_moon, {},
                                       1, kLunarWindow, rule);
  EXPECT_FALSE(r.met);
  EXPECT_NEAR(r.x, 1, 1e-6);
  EXPECT_EQ(r.moved, -3);
}

}  // namespace
}  // namespace kiro
