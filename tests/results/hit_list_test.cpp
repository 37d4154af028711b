/*
 * Tests how aspect hits are found, recorded, limited in number and sorted. find_direction_aspects
 * compares directed longitudes with chart longitudes and appends its hits to a HitList, which
 * keeps growing over several calls until it is full; from then on record_aspect_hit lets a closer
 * hit take the entry of the farthest one, while found goes on counting. Sorting moves the values
 * and their order numbers but leaves the text lines where they were written, so a line is reached
 * through order. The replacement rule is checked against RescanList, a plain scan of the whole
 * list.
 */
#include "results/hit_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "desk/startup.h"
#include "engine/angle_format.h"
#include "platform/screen.h"
#include "results/aspect_search.h"

namespace kiro::results {
namespace {

const std::string kDeg(1, kDegreeSign);

NameTables default_names() {
  NameTables names;
  fill_name_tables(names, StartupOptions{});
  return names;
}

// One pass of the radix search over the pair Sun (directed) and Moon (chart point).
struct OnePair {
  NameTables names = default_names();
  ChartState chart;
  DirectedLongitudes directed{};
  HitList hits;
  pc::Screen screen;

  // Takes the orb in minutes and hands it on in degrees. Hits are not cleared between calls, so a
  // second run adds to the first, which the test of the converse pass relies on.
  void run(double moving, double fixed, int f, double orb_minutes) {
    directed[directed_row(0, f)][kPointSun] = moving;
    chart.positions.LON(0, kPointMoon) = fixed;
    DirectionSearch s{.direction = f,
                      .m1 = kPointSun,
                      .m2 = kPointSun,
                      .c1 = kPointMoon,
                      .c2 = kPointMoon,
                      .orb = orb_minutes / 60};
    find_direction_aspects(screen, chart, names, directed, s, hits);
  }
};

TEST(AspectSearch, ValuesAnglesAndOrbTexts) {
  struct Case {
    const char* what;
    double moving, fixed;
    int f;
    double orb_minutes;
    double value;       // signed orb in minutes
    const char* angle;  // the signed angle and the mark, columns 50 to 56
    const char* orb;    // the orb text, from column 59
  };
  // The distance is fixed minus moving, brought into -180 to 180, and the value is that distance
  // minus the aspect angle, in minutes, with the sign turned round for the converse. From 100 to
  // 191 is 91, so angle 90 leaves +60 direct and -60 converse. From 10 to 191 is 181, which
  // becomes -179, one degree from -180, so +60. The orb text shows the value with the opposite
  // sign.
  const Case cases[] = {
      {"exact conjunction", 100, 100, 0, 30, 0, "   0(d)", "  0.00'"},
      {"|d| equal to the orb is a hit", 100, 130.5, 0, 30, 30, "  30(d)", "-30.00'"},
      {"91 degrees ahead, direct", 100, 191, 0, 60, 60, "  90(d)", "-60.00'"},
      {"91 degrees ahead, converse", 100, 191, 1, 60, -60, "  90(c)", " 60.00'"},
      {"37.5 degrees: the first angle in table order", 100, 137.5, 0, 450, 450, "  30(d)",
       "-450.00'"},
      {"+181 is -179, an opposition short by one degree", 10, 191, 0, 60, 60, "-180(d)", "-60.00'"},
      {"passed by half a degree", 100, 39.5, 0, 30, -30, " -60(d)", " 30.00'"},
      {"5.996 minutes rounds to 6.00", 100, 100 - (90 + 5.996 / 60), 0, 10, -5.996, " -90(d)",
       "  6.00'"},
  };
  for (const Case& c : cases) {
    OnePair p;
    p.run(c.moving, c.fixed, c.f, c.orb_minutes);
    ASSERT_EQ(p.hits.count(2), 1) << c.what;
    const AspectHit& h = p.hits.at(1);
    EXPECT_NEAR(h.value, c.value, 1e-9) << c.what;
    // Offsets count from 0 and the line is printed from column 7, so offset 43 is column 50 and
    // offset 52 is column 59. The orb comes last, so the longer "-450.00'" only extends the line
    // to the right.
    EXPECT_EQ(h.line.substr(43, 7), c.angle) << c.what;
    EXPECT_EQ(h.line.substr(52), c.orb) << c.what;
    EXPECT_EQ(h.mover, "SUN") << c.what;
    EXPECT_EQ(h.fixed, "MON") << c.what;
  }
}

TEST(AspectSearch, LineLayout) {
  OnePair p;
  p.run(100, 191, 0, 60);
  const std::string line = p.hits.at(1).line;
  EXPECT_EQ(line,
            " 100" + kDeg + "00.0' / 191" + kDeg + "00.0'   SUN/MON     R/R     90(d)  -60.00'");
  EXPECT_EQ(line.size(), static_cast<size_t>(kAspectLineWidth));
  EXPECT_EQ(line.substr(25, 3), "SUN") << "names at column 32 when printed from column 7";
}

TEST(AspectSearch, OutsideTheOrbOrWithANegativeOrbNothingIsFound) {
  OnePair just_outside;
  // The distance is 30.5, 30 minutes from the angle 30. With an orb of 30 this pair is a hit, so
  // the two cases fix the limit from both sides.
  just_outside.run(100, 130.5, 0, 29.99);
  EXPECT_EQ(just_outside.hits.count(2), 0);

  // A negative orb over the whole chart: 612 pairs, none a hit, also exact conjunctions.
  NameTables names = default_names();
  ChartState chart;
  DirectedLongitudes directed{};
  // Points 20 degrees apart give many exact angles, yet even a deviation of 0 is larger than an
  // orb of -0.5.
  for (int i = 1; i <= kPointLastCusp; ++i) {
    chart.positions.LON(0, i) = 20.0 * i;
    directed[0][i] = directed[1][i] = 20.0 * i;
  }
  HitList hits;
  pc::Screen screen;
  for (int f = 0; f <= 1; ++f) {
    find_direction_aspects(screen, chart, names, directed, {.direction = f, .orb = -0.5}, hits);
  }
  EXPECT_EQ(hits.count(2), 0);
}

TEST(AspectSearch, SkipsTheSamePointAndStopsAtCapacity) {
  NameTables names = default_names();
  ChartState chart;
  DirectedLongitudes directed{};
  // The points lie at most 7 × 17 = 119 degrees apart, so even measured from the conjunction each
  // pair is within the orb of 180.
  for (int i = 1; i <= kPointLastCusp; ++i) {
    chart.positions.LON(0, i) = 7.0 * i;
    directed[0][i] = directed[1][i] = 7.0 * i;
  }
  pc::Screen screen;
  {
    // Every pair lies within 180 degrees: 2 × 18 × 17 hits would be found, 120 are kept.
    HitList hits;
    for (int f = 0; f <= 1; ++f) {
      find_direction_aspects(screen, chart, names, directed, {.direction = f, .orb = 180}, hits);
    }
    EXPECT_EQ(hits.counter, kHitCapacity);
    EXPECT_EQ(hits.count(2), kHitCapacity);
    EXPECT_FALSE(hits.at(kHitCapacity).line.empty());
    // The count fills a field of three characters: "120" here, " 2 " for a count of two.
    EXPECT_EQ(screen.text_at(18, 16, 25), "WORKING ASPECTS  R/R  120");
  }
  {
    // A point against itself is never a hit, even at 0 orb.
    HitList hits;
    find_direction_aspects(screen, chart, names, directed,
                           {.m1 = 5, .m2 = 5, .c1 = 5, .c2 = 5, .orb = 1}, hits);
    EXPECT_EQ(hits.count(2), 0);
  }
}

TEST(AspectSearch, AFullListKeepsTheHitsClosestToExact) {
  NameTables names = default_names();
  ChartState chart;
  DirectedLongitudes directed{};
  for (int i = 1; i <= kPointLastCusp; ++i) {
    chart.positions.LON(0, i) = 7.3 * i;
    directed[0][i] = directed[1][i] = 7.3 * i + 1.1;
  }
  pc::Screen screen;
  // Every hit of the whole search, one moving point at a time so that no list fills.
  std::vector<double> all;
  for (int f = 0; f <= 1; ++f) {
    // One moving point meets at most 17 others, far below the capacity of 120, so these partial
    // lists lose nothing and together give the true set of hits.
    for (int m = 1; m <= kPointLastCusp; ++m) {
      HitList part;
      find_direction_aspects(screen, chart, names, directed,
                             {.direction = f, .m1 = m, .m2 = m, .orb = 10}, part);
      for (int k = 1; k <= part.counter; ++k) all.push_back(std::fabs(part.at(k).value));
    }
  }
  std::sort(all.begin(), all.end());
  ASSERT_GT(all.size(), static_cast<size_t>(kHitCapacity));

  HitList hits;
  for (int f = 0; f <= 1; ++f) {
    find_direction_aspects(screen, chart, names, directed, {.direction = f, .orb = 10}, hits);
  }
  ASSERT_EQ(hits.count(2), kHitCapacity);
  EXPECT_EQ(hits.found, static_cast<int>(all.size()));
  std::vector<double> kept;
  for (int k = 1; k <= kHitCapacity; ++k) {
    const AspectHit& h = hits.at(k);
    kept.push_back(std::fabs(h.value));
    EXPECT_EQ(h.order, k);
    // When an entry is taken over, its text has to be rewritten with its value; a line left from
    // the earlier hit would end in another orb.
    EXPECT_TRUE(h.line.ends_with(orb_minutes_text(h.value))) << "line of entry " << k;
  }
  std::sort(kept.begin(), kept.end());
  // Only absolute values are compared, so it does not matter which of several equally distant hits
  // was kept at the limit.
  EXPECT_EQ(kept, std::vector<double>(all.begin(), all.begin() + kHitCapacity));
  EXPECT_EQ(hit_list_full_note(hits, kHitCapacity),
            "LIST FULL: " + std::to_string(all.size()) + " HITS FOUND, 120 LISTED");
}

TEST(RecordAspectHit, AFullListGivesWayToCloserHits) {
  struct Case {
    const char* what;
    int capacity;
    std::vector<double> values;
    std::vector<double> kept;  // entries 1 to counter
    std::string note;
  };
  // In the second case 5, -9 and 7 fill the list, and 1 is closer than the farthest, 9, so it goes
  // into entry 2 and the result is 5, 1, 7. In the third, -5 is as far as the 5 already there and
  // is turned away. The note stays empty as long as nothing was turned away or replaced.
  const Case cases[] = {
      {"below the limit every hit in its place", 3, {5, -2, 7}, {5, -2, 7}, ""},
      {"a closer hit takes the farthest's entry",
       3,
       {5, -9, 7, 1},
       {5, 1, 7},
       "LIST FULL: 4 HITS FOUND, 3 LISTED"},
      {"a farther or equal hit is not kept",
       2,
       {5, -2, 6, -5},
       {5, -2},
       "LIST FULL: 4 HITS FOUND, 2 LISTED"},
      {"of equal farthest the latest gives way",
       2,
       {4, -4, 1},
       {4, 1},
       "LIST FULL: 3 HITS FOUND, 2 LISTED"},
  };
  for (const Case& c : cases) {
    HitList hits;
    for (double v : c.values) {
      // The caller writes the text itself, and only after a true result. It must use recorded and
      // not counter: in a full list counter stays at the capacity while the hit may have gone into
      // an earlier entry.
      if (record_aspect_hit(hits, v, c.capacity)) {
        hits.at(hits.recorded).line = std::to_string(v);
      }
    }
    std::vector<double> kept;
    for (int k = 1; k <= hits.counter; ++k) {
      kept.push_back(hits.at(k).value);
      EXPECT_EQ(hits.at(k).order, k) << c.what;
      EXPECT_EQ(hits.at(k).line, std::to_string(hits.at(k).value)) << c.what;
    }
    EXPECT_EQ(kept, c.kept) << c.what;
    EXPECT_EQ(hit_list_full_note(hits, hits.counter), c.note) << c.what;
  }
  HitList hits;
  record_aspect_hit(hits, 3);
  start_hit_count(hits);
  EXPECT_EQ(hits.found, 0) << "a new count";
}

// The rule a full list keeps its hits by, as a scan of every entry at each hit: from entry 1,
// an entry whose |value| is at least that of the farthest so far becomes the farthest; a hit
// closer than the farthest takes its entry.
struct RescanList {
  int capacity = kHitCapacity;
  std::vector<double> values;  // entries 1 to n
  std::vector<short> orders;

  // The entry the hit went into; 0 when it was not kept.
  int record(double v) {
    if (values.size() < static_cast<size_t>(capacity)) {
      values.push_back(v);
      orders.push_back(static_cast<short>(values.size()));
      return static_cast<int>(values.size());
    }
    size_t farthest = 0;
    // The >= makes the latest of equal entries the farthest. Comparisons with NaN are false, so a
    // NaN in a later entry is passed over and stays, while a NaN in entry 1 remains the farthest
    // to the end of the scan and gives way to the next hit, whatever its value.
    for (size_t k = 1; k < values.size(); ++k) {
      if (std::fabs(values[k]) >= std::fabs(values[farthest])) farthest = k;
    }
    // The empty check comes first because a capacity of 0 leaves no entry to read. A NaN hit fails
    // the >= and so takes the farthest entry instead of being turned away.
    if (values.empty() || std::fabs(v) >= std::fabs(values[farthest])) return 0;
    values[farthest] = v;
    // The entry gets its own number back, also when a sort had put another number there.
    orders[farthest] = static_cast<short>(farthest + 1);
    return static_cast<int>(farthest) + 1;
  }
  // The entries of a list as they stand, sorted for instance.
  void take(const HitList& hits) {
    values.clear();
    orders.clear();
    for (int k = 1; k <= hits.counter; ++k) {
      values.push_back(hits.at(k).value);
      orders.push_back(hits.at(k).order);
    }
  }
};

bool same_value(double a, double b) {
  // NaN is not equal to itself, so a plain == would report a difference where both lists hold a
  // NaN.
  return a == b || (std::isnan(a) && std::isnan(b));
}

TEST(RecordAspectHit, AFullListKeepsWhatTheScanOfEveryEntryKept) {
  // The sort values of the programs with many ties: signed orbs in quarter minutes (the same
  // orb on both sides of exact too), KIRO_6M's dates in whole and half days of a hundred years
  // found pairing after pairing in rising order, and orbs among which a search let a NaN in.
  using Values = std::vector<double> (*)(std::mt19937&);
  // Absolute values from 0 to 60 in quarters allow 241 different distances for 3000 hits, so ties
  // are certain. Quarters are exact in a double, so the ties are exact too.
  const auto orbs = [](std::mt19937& random) {
    std::uniform_int_distribution<int> quarters(-240, 240);
    std::vector<double> v(3000);
    for (double& x : v) x = quarters(random) / 4.0;
    return v;
  };
  // Dates are positive, so the farthest entry is the latest date. The rising order within each of
  // the 12 pairings means that later hits there are mostly turned away, and the next pairing
  // starts low again.
  const auto dates = [](std::mt19937& random) {
    std::uniform_int_distribution<int> half_days(0, 73050);
    std::vector<double> v;
    for (int pairing = 0; pairing < 12; ++pairing) {
      std::vector<double> found(250);
      for (double& x : found) x = 2446135.5 + half_days(random) / 2.0;
      std::sort(found.begin(), found.end());
      v.insert(v.end(), found.begin(), found.end());
    }
    return v;
  };
  const auto orbs_and_nan = [](std::mt19937& random) {
    std::uniform_int_distribution<int> quarters(-240, 240);
    std::vector<double> v(3000);
    for (size_t i = 0; i < v.size(); ++i) {
      // Index 0 is a NaN, so entry 1 starts as one; index 97 puts another inside the first 120
      // entries, and those from 194 on arrive when the list is full.
      v[i] = i % 97 == 0 ? std::numeric_limits<double>::quiet_NaN() : quarters(random) / 4.0;
    }
    return v;
  };
  struct Case {
    const char* what;
    Values values;
    int capacity;
  };
  const Case cases[] = {
      {"orbs, 120", orbs, kHitCapacity},
      {"orbs, 80 (KIRO_7M)", orbs, 80},
      {"orbs, 3", orbs, 3},
      {"dates, 120", dates, kHitCapacity},
      {"dates, 80", dates, 80},
      {"orbs with a NaN, 120", orbs_and_nan, kHitCapacity},
      {"orbs with a NaN, 1", orbs_and_nan, 1},
  };
  for (const Case& c : cases) {
    for (unsigned seed = 1; seed <= 5; ++seed) {
      std::mt19937 random(seed);
      const std::vector<double> values = c.values(random);
      // The list counts twice; in the first count it is sorted halfway and searched on.
      HitList hits;
      // The second count starts from an empty reference, so start_hit_count has to put the list
      // back to entry 1 and drop what it remembered of the farthest.
      for (int count = 1; count <= 2; ++count) {
        const std::string where = std::string(c.what) + ", seed " + std::to_string(seed) +
                                  ", count " + std::to_string(count);
        start_hit_count(hits);
        RescanList reference{.capacity = c.capacity, .values = {}, .orders = {}};
        for (size_t i = 0; i < values.size(); ++i) {
          // The sort moves values to other entries, and the list must find its farthest anew among
          // them. The reference copies the sorted entries because it has no sort of its own.
          if (count == 1 && i == values.size() / 2) {
            sort_aspect_hits(hits, hits.counter);
            reference.take(hits);
          }
          const int entry = reference.record(values[i]);
          const bool kept = record_aspect_hit(hits, values[i], c.capacity);
          // ASSERT stops at the first difference, since after one wrong replacement the two lists
          // no longer hold the same hits.
          ASSERT_EQ(kept, entry != 0) << where << ", hit " << i;
          if (kept) {
            ASSERT_EQ(hits.recorded, entry) << where << ", hit " << i;
          }
        }
        ASSERT_EQ(hits.counter, static_cast<int>(reference.values.size())) << where;
        EXPECT_EQ(hits.found, static_cast<int>(values.size())) << where;
        for (int k = 1; k <= hits.counter; ++k) {
          const auto e = static_cast<size_t>(k - 1);
          EXPECT_TRUE(same_value(hits.at(k).value, reference.values[e]))
              << where << ", entry " << k;
          EXPECT_EQ(hits.at(k).order, reference.orders[e]) << where << ", entry " << k;
        }
      }
    }
  }
}

TEST(AspectSearch, AppendsAfterEarlierHitsAndShowsItsProgress) {
  OnePair p;
  p.run(100, 191, 0, 60);
  p.run(100, 191, 1, 60);  // the converse pass after the direct one
  EXPECT_EQ(p.hits.count(2), 2);
  EXPECT_EQ(p.hits.at(2).order, 2);
  EXPECT_DOUBLE_EQ(p.hits.at(2).value, -60);
  EXPECT_EQ(p.screen.text_at(18, 16, 25), "WORKING ASPECTS  R/R   2 ");
  EXPECT_TRUE(p.screen.cursor_visible());
}

TEST(SortAspectHits, ExchangeSortAsItsLoopGivesTies) {
  struct Case {
    const char* what;
    std::vector<double> values;
    std::vector<double> sorted;
    std::vector<short> order;
  };
  // An exchange is made only when a later value is strictly smaller than the one being placed. For
  // 3, -1, 2, -1 the order goes from 1 2 3 4 to 2 1 3 4, then 2 3 1 4, 2 4 1 3 and 2 4 3 1. Values
  // are compared with their sign, so -2 comes before 0. A stable sort would give 3, 1, 2 for the
  // values 1, 1, 0.
  const Case cases[] = {
      {"3, -1, 2, -1", {3, -1, 2, -1}, {-1, -1, 2, 3}, {2, 4, 3, 1}},
      // An element moved out of the prefix passes an equal one: the two 1s change places.
      {"1, 1, 0", {1, 1, 0}, {0, 1, 1}, {3, 2, 1}},
      {"already sorted", {-2, 0, 5}, {-2, 0, 5}, {1, 2, 3}},
      {"one hit", {4}, {4}, {1}},
  };
  for (const Case& c : cases) {
    HitList hits;
    for (double v : c.values) {
      ASSERT_TRUE(record_aspect_hit(hits, v));
      hits.at(hits.counter).line = "line " + std::to_string(hits.counter);
    }
    const int n = static_cast<int>(c.values.size());
    sort_aspect_hits(hits, n);
    for (int k = 1; k <= n; ++k) {
      EXPECT_EQ(hits.at(k).value, c.sorted[k - 1]) << c.what << " value " << k;
      EXPECT_EQ(hits.at(k).order, c.order[k - 1]) << c.what << " order " << k;
      // The text of the k-th sorted hit is therefore at(at(k).order).line.
      EXPECT_EQ(hits.at(k).line, "line " + std::to_string(k)) << c.what << ": lines stay";
    }
  }
}

TEST(ClearAspectHits, EverythingBackToZero) {
  OnePair p;
  p.run(100, 191, 0, 60);
  // Both fields are set to other values first, otherwise their zeros after the clearing would
  // prove nothing.
  p.hits.leave_code = 6;
  p.hits.top = 5;
  clear_aspect_hits(p.hits);
  EXPECT_EQ(p.hits.counter, 0);
  EXPECT_EQ(p.hits.count(2), 0);
  EXPECT_EQ(p.hits.leave_code, 0);
  EXPECT_EQ(p.hits.top, 0);
  EXPECT_TRUE(p.hits.at(1).line.empty());
  EXPECT_EQ(p.hits.at(1).order, 0);
}

}  // namespace
}  // namespace kiro::results
