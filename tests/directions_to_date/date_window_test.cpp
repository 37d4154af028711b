/*
 * Tests the steps from two keyed dates to a listing of directions: reading the dates, turning
 * Julian days into bounds of arc, searching aspect points for arcs between those bounds, and
 * showing and printing the hits. Most search tests go through ArcFixture, which places two
 * significators so that the size of their arcs is known beforehand; run() fills state.hits, and
 * the tests read the dates, texts and counts from there. The date entry and the listing run on a
 * TestMachine, whose scripted keys, frames and printer file stand for the desk.
 */
#include "programs/directions_to_date/date_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/angles.h"
#include "engine/calendar.h"
#include "platform/failure.h"
#include "tests/support/test_support.h"

namespace kiro::directions_to_date {

using namespace results;

namespace {

using testing_support::TestMachine;

// In radians, as ChartRecord takes it; tests divide by DEG where they compare degrees.
constexpr double kEps = 23.44 * DEG;
// A Julian day ending in .5 is midnight, so whole days added to it give whole calendar dates.
constexpr double kBirthJd = 2450000.5;
// 365 days of arc.
const double kYearArc = 365 * kNaibodRateSingle;

// Chart 0 with its frame and two significators of pole 0 (points 2 and 3) at oblique
// ascensions +d and 360 − d, and the Sun (the promissor) at `sun`: its conjunction point at 0°
// lies the arc d before the one and d after the other.
struct ArcFixture {
  ChartState chart;
  NameTables names = name_tables();
  ChartLabelTexts labels;
  DateWindow window;
  ArcState state;
  ArcPairing pairing{.K = 0, .K2 = 0, .s1 = 2, .s2 = 3, .p1 = 1, .p2 = 1};
  pc::Screen screen;

  // The record holds the obliquity together with its cosine and sine, so all three must change
  // together. The default window runs from day 300 to day 400 after birth, arcs of about 0.81° to
  // 1.08°; kYearArc, about 0.985°, falls inside it.
  ArcFixture(double d, double sun) {
    ChartRecord& r = chart.record(0);
    r.date = jd_to_date_string(kBirthJd);
    r.jd0 = kBirthJd;
    r.obliquity = kEps;
    r.cos_obliquity = std::cos(kEps);
    r.sin_obliquity = std::sin(kEps);
    chart.positions.OA(0, kPointMC) = 100;
    chart.positions.OA(0, 2) = d;
    chart.positions.OA(0, 3) = 360 - d;
    chart.positions.LON(0, 1) = sun;
    window.jd = {kBirthJd + 300, kBirthJd + 400};
  }
  // The search goes by window.jd. The texts in window.date matter to the listing header alone, and
  // the listing test sets them itself.
  void run() { primary_arcs_to_date(screen, chart, names, labels, window, pairing, state); }
};

TEST(DateWindow, TheWindowDatesStartWithADigitAndHaveAYear) {
  struct Case {
    const char* what;
    std::string keys;  // the two dates, then the output key
    const char* from;
    const char* until;
    int beeps;
  };
  // The refused keys A, : and ~ beep once each, three in all, while a date without a year is asked
  // for again without a beep. E needs no RETURN: it leaves the template standing and the next key
  // already belongs to the second date.
  const Case cases[] = {
      {"two dates", "01011990\n12311999\nS", "01/01/1990", "12/31/1999", 0},
      {"a letter or a sign first refused", "A01011990\n:~12311999\nS", "01/01/1990", "12/31/1999",
       3},
      {"a year without a number keyed anew", "0101\n01011990\n1231xy\n12311999\nS", "01/01/1990",
       "12/31/1999", 0},
      {"E keeps the template", "E12311999\nS", kDateTemplate, "12/31/1999", 0},
  };
  for (const Case& c : cases) {
    TestMachine t(c.keys);
    DateWindow window;
    enter_time_interval(t.machine, ChartLabelTexts{}, window);
    EXPECT_EQ(window.date[0], c.from) << c.what;
    EXPECT_EQ(window.date[1], c.until) << c.what;
    EXPECT_EQ(t.backend.beeps(), c.beeps) << c.what;
    // Keys left over would mean that a prompt was skipped or took fewer keys than the case
    // expects.
    EXPECT_TRUE(t.backend.keys_exhausted()) << c.what;
  }
}

TEST(DateWindow, ADateTypedOverAfterRepeatLosesItsOldText) {
  // R at the output question returns to the dates, and 0 is the first character typed over
  // 01/01/1990. The script then runs out in the middle of the date, which ends the entry with a
  // Failure; the last frame shows the field as it stood.
  TestMachine t("01011990\n12311999\nR0");
  DateWindow window;
  EXPECT_THROW(enter_time_interval(t.machine, ChartLabelTexts{}, window), pc::Failure);
  EXPECT_EQ(testing_support::frame_row(t.backend.frames().back(), 6),
            std::string(27, ' ') + "Date from  : 0 /  /");
}

TEST(DateWindow, AspectPointOnTheEquatorInItsQuadrant) {
  struct Case {
    double lon, ra, de;
  };
  const double e = kEps / DEG;
  // Right ascension must stay in the quadrant of the longitude. At 45° the tangent of the right
  // ascension is cos 23.44° = 0.9175, giving 42.536°; 225° has the same tangent and must give
  // 222.536°. The sine of the declination is sin 23.44° times the sine of the longitude.
  const Case cases[] = {{0, 0, 0},
                        {90, 90, e},
                        {180, 180, 0},
                        {270, 270, -e},
                        {45, 42.536, 16.337},
                        {135, 137.464, 16.337},
                        {225, 222.536, -16.337},
                        {315, 317.464, -16.337}};
  for (const Case& c : cases) {
    const EclipticPoint p = ecliptic_point_equatorial(c.lon * DEG, std::cos(kEps), std::sin(kEps));
    EXPECT_NEAR(p.alpha / DEG, c.ra, 0.01) << c.lon;
    EXPECT_NEAR(p.delta / DEG, c.de, 0.01) << c.lon;
  }
}

TEST(DateWindow, ArcsOfTheWindowDates) {
  // Even an empty span has an arc, the widening, which is 0.000001 in single precision. It is
  // added to the arc with its sign, so ten days before birth still give a negative arc, about
  // -0.027.
  EXPECT_DOUBLE_EQ(window_arc(kBirthJd, kBirthJd), 9.999999974752427e-07);
  EXPECT_DOUBLE_EQ(window_arc(kBirthJd + 365, kBirthJd),
                   365 * 0.002698610071092844 + 9.999999974752427e-07);
  EXPECT_LT(window_arc(kBirthJd - 10, kBirthJd), 0);
}

TEST(DateWindow, AngleTextInFourCharacters) {
  // Right-aligned, with room for a sign and three digits, so that the angles line up in the
  // listing.
  const std::pair<double, const char*> cases[] = {
      {0, "   0"}, {30, "  30"}, {120, " 120"}, {-150, "-150"}, {-90, " -90"}};
  for (const auto& [angle, text] : cases) EXPECT_EQ(angle_text(angle), text);
}

// The date follows from the size of the arc, not its sign: -0.985° and +0.985° both fall on day
// 365, and the line tells them apart by (c) and (d).
TEST(DateWindow, DirectAndConverseOfOneSizeShareTheDate) {
  ArcFixture f(kYearArc, 0);
  f.run();
  ASSERT_EQ(f.state.hits.counter, 2);
  EXPECT_EQ(f.state.hits.count(kDirectionCountSlot), 2);
  const std::string date = jd_to_date_string(kBirthJd + 365);
  const AspectHit& converse = f.state.hits.at(1);  // arc −d to the significator at +d
  const AspectHit& direct = f.state.hits.at(2);
  EXPECT_NEAR(converse.value, kBirthJd + 365, 1e-6);
  EXPECT_DOUBLE_EQ(converse.value, direct.value);
  EXPECT_EQ(converse.line.substr(0, 31), date + "    MON/SUN      0(c)");
  EXPECT_EQ(direct.line.substr(0, 31), date + "    MER/SUN      0(d)");
  EXPECT_EQ(direct.line.substr(direct.line.size() - 6), "   R/R");
  EXPECT_EQ(direct.mover, "MER");
  EXPECT_EQ(direct.fixed, "SUN");
}

TEST(DateWindow, EveryAngleOfTheTableIsAnAspectPoint) {
  // The Sun's aspect point at 0° comes from the conjunction, the square −90 or the square +90.
  const std::pair<double, const char*> cases[] = {
      {0, "   0"}, {90, " -90"}, {270, "  90"}, {120, "-120"}, {210, " 150"}};
  for (const auto& [sun, angle] : cases) {
    ArcFixture f(kYearArc, sun);
    f.run();
    ASSERT_EQ(f.state.hits.counter, 2) << sun;
    // Columns 24 to 27 of a hit line hold the four characters of the angle. With the Sun at 210°
    // the angle 150 reaches 360°, the same point as 0°.
    EXPECT_EQ(f.state.hits.at(1).line.substr(24, 4), angle) << sun;
  }
}

TEST(DateWindow, BoundsOfTheWindowAreInclusive) {
  // A window of the birth date alone has both arcs at the widening, 0.000001.
  struct Case {
    double d;
    int hits;
  };
  // Both bounds are widened the same way, so the window shrinks to the single arc 0.000001: an arc
  // of 0 lies below it and one of 0.000002 above it.
  const Case cases[] = {{0, 0}, {kWindowWidening, 2}, {2 * kWindowWidening, 0}};
  for (const Case& c : cases) {
    ArcFixture f(c.d, 0);
    f.window.jd = {kBirthJd, kBirthJd};
    f.run();
    EXPECT_EQ(f.state.hits.counter, c.hits) << c.d;
  }
  // A window that ends before it starts finds nothing.
  ArcFixture f(kYearArc, 0);
  f.window.jd = {kBirthJd + 400, kBirthJd + 300};
  f.run();
  EXPECT_EQ(f.state.hits.counter, 0);
}

// Significator 2 would also lie within the window, and only the rule against pairing a point with
// itself removes it. Of the two hits an ordinary run gives, the one of significator 3 is left.
TEST(DateWindow, TheSamePointIsNoSignificatorOfItself) {
  ArcFixture f(kYearArc, 0);
  f.pairing.p1 = f.pairing.p2 = 2;  // the Moon at 0° against the significators 2 and 3
  f.chart.positions.LON(0, 2) = 0;
  f.run();
  ASSERT_EQ(f.state.hits.counter, 1);
  EXPECT_EQ(f.state.hits.at(1).mover, "MER");
}

TEST(DateWindow, AFullListStopsAtItsCapacity) {
  ArcFixture f(kYearArc, 0);
  f.pairing = {.K = 0, .K2 = 0, .s1 = 1, .s2 = 18, .p1 = 1, .p2 = 18};
  for (int i = 1; i <= 18; ++i) {
    f.chart.positions.LON(0, i) = 20 * i;
    f.chart.positions.OA(0, i) = 15 * i;
  }
  // The window reaches to an arc of 200°, some 74,000 days, so that 18 points against 18 yield
  // more hits than the list can hold.
  f.window.jd = {kBirthJd, kBirthJd + 200 / kNaibodRateSingle};
  f.run();
  EXPECT_EQ(f.state.hits.counter, kHitCapacity);
  EXPECT_EQ(f.state.hits.count(kDirectionCountSlot), kHitCapacity);
}

// Once the list is full, a later find with an earlier date must still get in. The test compares
// the full list with that of a shorter window whose hits all fit.
TEST(DateWindow, AFullListKeepsTheEarliestDates) {
  const auto run_until = [](double last_jd) {
    ArcFixture f(kYearArc, 0);
    f.pairing = {.K = 0, .K2 = 0, .s1 = 1, .s2 = 18, .p1 = 1, .p2 = 18};
    for (int i = 1; i <= 18; ++i) {
      f.chart.positions.LON(0, i) = 20 * i;
      f.chart.positions.OA(0, i) = 15 * i;
    }
    f.window.jd = {kBirthJd, last_jd};
    f.run();
    std::vector<double> dates;
    // The counter covers the hits kept, while found also counts those that no longer had room. The
    // dates are sorted here because the search does not promise them in order.
    for (int k = 1; k <= f.state.hits.counter; ++k) dates.push_back(f.state.hits.at(k).value);
    std::sort(dates.begin(), dates.end());
    return std::pair{dates, f.state.hits.found};
  };
  const auto [kept, found] = run_until(kBirthJd + 200 / kNaibodRateSingle);
  ASSERT_EQ(kept.size(), static_cast<size_t>(kHitCapacity));
  ASSERT_GT(found, kHitCapacity);
  // Every hit dated before the latest date kept is among those kept.
  const double before_last = *(std::lower_bound(kept.begin(), kept.end(), kept.back()) - 1);
  // Several hits may share the latest date kept, with some of them cut off, so that date is left
  // out of the comparison. If the kept dates were 1, 2, 5 and 5, the shorter window would end at
  // 3.5 and have to find exactly 1 and 2.
  const auto [earlier, found_earlier] = run_until((before_last + kept.back()) / 2);
  ASSERT_LT(found_earlier, kHitCapacity);
  EXPECT_EQ(earlier, std::vector<double>(kept.begin(), kept.begin() + found_earlier));
}

TEST(DateWindow, ProgressLineOfEachPairing) {
  struct Case {
    int K, K2;
    double both;
    int row;
    const char* text;
  };
  const Case cases[] = {{0, 0, 0, 18, "WORKING ARCUS  R/R"},
                        {0, 1, 1, 19, "WORKING ARCUS  R/E"},
                        {1, 0, 1, 20, "WORKING ARCUS  E/R"},
                        {1, 1, 1, 21, "WORKING ARCUS  E/E"}};
  for (const Case& c : cases) {
    ArcFixture f(kYearArc, 0);
    // The second chart is made a copy of the first, so each pairing finds the same two hits and
    // only the row and the letters differ.
    f.chart.record(1) = f.chart.record(0);
    for (int i = 1; i <= kPointMC; ++i) {
      f.chart.positions.OA(1, i) = f.chart.positions.OA(0, i);
      f.chart.positions.LON(1, i) = f.chart.positions.LON(0, i);
    }
    f.pairing.K = c.K;
    f.pairing.K2 = c.K2;
    f.pairing.both = c.both;
    f.run();
    EXPECT_EQ(f.screen.text_at(c.row, 16, 18), c.text);
    // The count of this pairing's hits at column 38.
    EXPECT_EQ(f.screen.text_at(c.row, 38, 3), " 2 ");
  }
}

TEST(DateWindow, ListingHeaderOnScreenAndPaper) {
  ArcFixture f(kYearArc, 0);
  f.run();
  // Sorted before printing, since listed_line(1) below is expected to be the first line on paper.
  sort_aspect_hits(f.state.hits, f.state.hits.count(kDirectionCountSlot));
  f.window.date = {"01/01/1996", "12/31/1996"};
  ChartRecord& r = f.chart.record(0);
  r.ramc_display = "RADIX RAMC : 100";
  r.long_display = "LONG : 8";
  r.lat_display = "LAT  : 50";
  r.date_display = "RADIX : 10/09/1995";
  r.ut_display = "UT : 12h00m00s";
  f.chart.record(1).ramc_display = "EPOCH RAMC : 200";
  struct Case {
    bool both, star;
    std::string row5;
  };
  // Row 5 depends on the header: the epoch's RAMC with both charts, the star's name in star
  // research, and neither for a single chart.
  const Case cases[] = {{false, false, ""},
                        {true, false, "EPOCH RAMC : 200"},
                        {false, true, "     STAR  : *  SIRIUS"}};
  for (const Case& c : cases) {
    // A new machine for each case keeps the printer files apart; otherwise STAR from one case
    // could be found in another.
    TestMachine t;
    const ListingHeader header{
        .name = "TEST PERSON", .chart = 0, .both = c.both, .star = c.star, .star_name = "SIRIUS"};
    pc::Screen& s = t.machine.screen();
    show_direction_listing(s, f.chart, f.window, header);
    EXPECT_EQ(s.text_at(2, 7, 40), "DATE  : from  01/01/1996  to  12/31/1996");
    EXPECT_EQ(s.text_at(2, 66, 11), "TEST PERSON");
    EXPECT_EQ(s.text_at(4, 7, 16), "RADIX RAMC : 100");
    EXPECT_EQ(s.text_at(4, 59, 18), "RADIX : 10/09/1995");
    EXPECT_EQ(s.text_at(5, 7, static_cast<int>(c.row5.size())), c.row5);
    EXPECT_EQ(s.text_at(5, 34, 9), "LAT  : 50");
    EXPECT_EQ(s.text_at(5, 62, 14), "UT : 12h00m00s");
    EXPECT_EQ(s.text_at(7, 7, 49), "    DATE     DIRECTION   ASPECT      ECL     MODE");
    // The cursor is left where the first hit line belongs, two rows below the column titles.
    EXPECT_EQ(s.row(), 9);
    EXPECT_EQ(s.col(), 7);

    print_direction_listing(t.machine.printer(), f.chart, f.window, header, f.state.hits);
    // The listing is closed before the file is read; the two line feeds expected at its end are
    // checked below.
    t.machine.printer().end_listing();
    const std::string printed = testing_support::read_file(t.drive.printer());
    EXPECT_NE(printed.find("\n\n      DATE  : from  01/01/1996  to  12/31/1996"), std::string::npos)
        << printed;
    EXPECT_NE(printed.find("      " + f.state.hits.listed_line(1).substr(0, 20)),
              std::string::npos);
    EXPECT_NE(printed.find("MON/SUN"), std::string::npos);
    EXPECT_NE(printed.find("MER/SUN"), std::string::npos);
    EXPECT_EQ(printed.find("STAR") != std::string::npos, c.star);
    EXPECT_EQ(printed.substr(printed.size() - 2), "\n\n");
  }
}

}  // namespace
}  // namespace kiro::directions_to_date
