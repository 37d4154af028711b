// The test of a birth time against one event: the arc of the event date, the directed rows,
// the pairings of the dual test with their progress lines, the combinations of the correction,
// the hit line's orb and the capacity of the hit list.
#include "programs/dual_test/dual_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "tests/dual_test/dual_test_fixture.h"

namespace kiro::dual_test {

using namespace results;

namespace {

// Degrees of arc for each day between birth date and event; a year of 365 days gives 0.98499265°.
constexpr double kRate = 0.00269861;

// The chart letters of a hit line ("R/E") and its two point names.
std::string letters(const AspectHit& h) {
  // The offset counts from zero, and substr throws if the line is shorter than 37 characters, so
  // this expects a finished hit line.
  return h.line.substr(37, 3);
}

bool is_cusp(const std::string& name) {
  // Point names are padded to three characters, and the blanks count in the comparison: " 2 "
  // matches where "2" would not.
  static const std::set<std::string> cusps = {"MC ", "11 ", "12 ", "ASC", " 2 ", " 3 "};
  return cusps.count(name) == 1;
}

TEST(DirectedPositions, ArcOfTheDaysFromTheBirthDate) {
  DualTestFixture f(9);
  const struct {
    const char* date;
    // The arc keeps the sign of the day count: nine days before the birth date give -0.02428749°,
    // and 10000 days after it 26.9861°.
    double arc;
  } cases[] = {{"03/10/1985", 0},
               {"03/10/1986", 365 * kRate},
               {"03/01/1985", -9 * kRate},
               {"07/26/2012", 10000 * kRate}};
  for (const auto& c : cases) {
    const int i = f.add_event(c.date, "Test");
    compute_directed_positions(f.s, i, kChartRadix);
    EXPECT_NEAR(f.s.arc[0], c.arc, 1e-12) << c.date;
  }
  EXPECT_NEAR(365 * kRate, 0.98499265, 1e-12);
}

TEST(DirectedPositions, NoArcLeavesTheCuspsWhereTheFrameCastThem) {
  DualTestFixture f(9);
  // This is the epoch's own date, so no days have passed and the arc is zero; direct and converse
  // directions then coincide.
  const int i = f.add_event("06/12/1984", "Epoch day");
  // Cleared beforehand, so that a zero in the radix rows afterwards proves that the call did not
  // write there.
  f.s.directed = {};
  compute_directed_positions(f.s, i, kChartEpoch);
  EXPECT_EQ(f.s.arc[1], 0);
  for (int p = kPointMC; p <= kPointLastCusp; ++p) {
    for (int f_dir = kDirect; f_dir <= kConverse; ++f_dir) {
      EXPECT_NEAR(f.s.directed[static_cast<size_t>(2 + f_dir)][static_cast<size_t>(p)],
                  f.s.desk.chart.positions.LON(kChartEpoch, p), 1e-9)
          << "cusp " << p << " direction " << f_dir;
    }
  }
  // The epoch's rows are 2 and 3; the radix's stay as they were.
  EXPECT_EQ(f.s.directed[0][kPointSun], 0);
  EXPECT_EQ(f.s.directed[1][kPointSun], 0);
}

TEST(DualTestOrbText, SignOfTheValueThenThreePlacesBeforeThePoint) {
  // A positive value is shown with a minus and a negative one with a blank. The sign, six places
  // for the number and the minute mark make eight characters, and 5.996 is rounded to 6.00.
  const struct {
    double value;
    const char* text;
  } cases[] = {{60, "- 60.00'"},    {-60, "  60.00'"},    {0, "   0.00'"},
               {5.996, "-  6.00'"}, {-0.004, "   0.00'"}, {123.456, "-123.46'"}};
  for (const auto& c : cases) EXPECT_EQ(dual_test_orb_text(c.value), c.text) << c.value;
}

TEST(DualTestEvent, OneChartSearchesItselfOnRowEighteen) {
  const struct {
    double selector;
    const char* letters;
  } cases[] = {{7, "R/R"}, {8, "E/E"}};
  for (const auto& c : cases) {
    DualTestFixture f(c.selector);
    f.set_orb(60);
    const int i = f.add_event("06/12/2005", "Wedding");
    dual_test_event(f.t.machine.screen(), f.s, i);
    const pc::Screen& screen = f.t.machine.screen();
    const int n = f.s.hits.counter;
    ASSERT_GT(n, 0) << c.selector;
    EXPECT_EQ(f.s.events.hits_of(i), n);
    EXPECT_EQ(f.s.header.title, "D U A L - T E S T");
    EXPECT_EQ(screen.text_at(18, 6, 9), " 1.EVENT:");
    EXPECT_EQ(screen.text_at(18, 16, 24), std::string("WORKING ASPECTS  ") + c.letters + "  " +
                                              (n < 10 ? " " : "") + std::to_string(n));
    // A single chart has one pairing and so one progress line; the three rows that the other
    // pairings would use stay blank.
    for (int row = 19; row <= 21; ++row)
      EXPECT_EQ(screen.text_at(row, 16, 50), std::string(50, ' '));
    for (int h = 1; h <= n; ++h) {
      const AspectHit& hit = f.s.hits.at(h);
      EXPECT_EQ(letters(hit), c.letters) << hit.line;
      // Within one chart a point is not paired with itself, whatever the arc.
      EXPECT_NE(hit.mover, hit.fixed) << hit.line;
      EXPECT_LE(std::fabs(hit.value), 60) << hit.line;
      // The orb text takes the last eight characters, from offset 52, and the value behind it is
      // in minutes of arc, within the 60 set above.
      EXPECT_EQ(hit.line.size(), 60u) << hit.line;
      EXPECT_EQ(hit.line.substr(52), dual_test_orb_text(hit.value));
    }
  }
}

TEST(DualTestEvent, BothChartsInFourPairingsEachWithItsCount) {
  DualTestFixture f(9);
  // A narrow orb keeps the list below its capacity; a full list would cut off the later pairings
  // and make their counts meaningless.
  f.set_orb(8);
  const int i = f.add_event("06/12/2005", "Wedding");
  dual_test_event(f.t.machine.screen(), f.s, i);
  const int n = f.s.hits.counter;
  ASSERT_EQ(f.s.events.hits_of(i), n);
  ASSERT_LT(n, kDualTestHits) << "a list that did not fill up";
  const std::string pairings[] = {"R/R", "R/E", "E/R", "E/E"};
  std::map<std::string, int> count;
  int last_pairing = 0;
  for (int h = 1; h <= n; ++h) {
    const AspectHit& hit = f.s.hits.at(h);
    // Unknown letters give the index 4, one past the end, which the assertion below stops before
    // it is used to index the array.
    const int pairing = static_cast<int>(
        std::find(std::begin(pairings), std::end(pairings), letters(hit)) - std::begin(pairings));
    ASSERT_LT(pairing, 4) << hit.line;
    // The index may repeat but not fall, so all hits of one pairing stand together in the order of
    // the array.
    EXPECT_GE(pairing, last_pairing) << "the pairings follow each other: " << hit.line;
    last_pairing = pairing;
    ++count[pairings[pairing]];
    // The radix Sun directed is never compared with the epoch Sun.
    EXPECT_NE(hit.mover, hit.fixed) << hit.line;
  }
  const pc::Screen& screen = f.t.machine.screen();
  for (int row = 18; row <= 21; ++row) {
    const std::string& p = pairings[row - 18];
    ASSERT_GT(count[p], 0) << p;
    const std::string shown = (count[p] < 10 ? " " : "") + std::to_string(count[p]);
    EXPECT_EQ(screen.text_at(row, 16, 24), "WORKING ASPECTS  " + p + "  " + shown) << "row " << row;
  }
}

TEST(CorrectionEvent, TheCombinationChoosesMovingAndChartPoints) {
  // Looking up by a double works here because the keys are the very literals used in the loop and
  // no arithmetic touches them.
  std::map<double, int> found;
  for (double combination : {1.0, 2.0, 3.0, 4.0, 0.0, 2.5}) {
    DualTestFixture f(7, kModeCorrection);
    f.set_orb(120);
    f.s.run.combination = combination;
    const int i = f.add_event("06/12/2005", "Wedding");
    f.s.events.hits_of(i) = 7;  // a count left from an earlier run
    correction_event(f.t.machine.screen(), f.s, i);
    const int n = f.s.hits.counter;
    found[combination] = n;
    EXPECT_EQ(f.s.events.hits_of(i), n) << combination;
    EXPECT_EQ(f.s.header.title, "C O R R E C T I O N");
    EXPECT_EQ(f.t.machine.screen().text_at(18, 6, 9), " 1.EVENT:");
    for (int h = 1; h <= n; ++h) {
      const AspectHit& hit = f.s.hits.at(h);
      // The two answers must differ, which rules out planet to planet as well as cusp to cusp.
      EXPECT_NE(is_cusp(hit.mover), is_cusp(hit.fixed)) << "a planet and a cusp: " << hit.line;
      if (combination == 1) {
        EXPECT_TRUE(is_cusp(hit.fixed)) << hit.line;
      }
      if (combination == 2) {
        EXPECT_TRUE(is_cusp(hit.mover)) << hit.line;
      }
      EXPECT_EQ(letters(hit), "R/R");
    }
  }
  EXPECT_GT(found[1], 0);
  EXPECT_GT(found[2], 0);
  // The sum holds only while the combined run fits in the list; an orb wide enough to fill it
  // would cut the second pass short.
  EXPECT_EQ(found[3], found[1] + found[2]) << "both passes, one after the other";
  EXPECT_EQ(found[4], 0) << "EXIT searches nothing";
  EXPECT_EQ(found[0], 0);
  // A value between two choices is not rounded to either of them and searches nothing.
  EXPECT_EQ(found[2.5], 0);
}

TEST(CorrectionEvent, BothWaysListsThePlanetsToCuspsFirst) {
  DualTestFixture f(8, kModeCorrection);
  f.set_orb(120);
  f.s.run.combination = 3;
  correction_event(f.t.machine.screen(), f.s, f.add_event("06/12/2005", "Wedding"));
  bool cusps_moving = false;
  for (int h = 1; h <= f.s.hits.counter; ++h) {
    const AspectHit& hit = f.s.hits.at(h);
    if (is_cusp(hit.mover)) cusps_moving = true;
    // Once a cusp has been seen moving the flag stays set, so a moving planet further down the
    // list fails. The check after the loop makes sure that the second pass was reached at all.
    if (cusps_moving) {
      EXPECT_TRUE(is_cusp(hit.mover)) << hit.line;
    }
    EXPECT_EQ(letters(hit), "E/E");
  }
  EXPECT_TRUE(cusps_moving);
}

TEST(DualTestEvent, TheListStopsAtEightyHits) {
  DualTestFixture f(9);
  // The orb is given in minutes: 180 · 60 is 180°, the widest separation two points can have.
  f.set_orb(180 * 60);  // every pair of points is a hit
  const int i = f.add_event("06/12/2005", "Wedding");
  dual_test_event(f.t.machine.screen(), f.s, i);
  EXPECT_EQ(f.s.hits.counter, kDualTestHits);
  EXPECT_EQ(f.s.events.hits_of(i), kDualTestHits);
  // The label starts at column 16 and takes 17 characters, the letters and two blanks five more,
  // so the count stands at column 38. The first pairing alone fills the list.
  EXPECT_EQ(f.t.machine.screen().text_at(18, 38, 2), "80");
  // The slot after the last must be readable and still empty, which shows that the search stops
  // before writing hit 81.
  EXPECT_TRUE(f.s.hits.at(kDualTestHits + 1).line.empty());
}

}  // namespace
}  // namespace kiro::dual_test
