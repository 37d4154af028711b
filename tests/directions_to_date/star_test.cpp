/*
 * Checks the coordinate conversions, the packed degree format and the dialogue that enters a star
 * and stores it as point kStarPoint of a chart. The dialogue runs on a scripted machine: the keys
 * are given in advance, and the tests read back the returned choice, the position table and the
 * screen text. The chart record is filled by frame beforehand, since the star's figures depend on
 * obliquity, latitude and RAMC. The control lines show equatorial figures as packed degrees, so
 * 23.2624 there is 23°26'24", while the position table holds decimal degrees.
 */
#include "programs/directions_to_date/star.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/angles.h"
#include "programs/directions_to_date/date_window.h"
#include "tests/support/test_support.h"

namespace kiro::directions_to_date {

using namespace results;

namespace {

using testing_support::TestMachine;

constexpr double kEpsDeg = 23.44;
constexpr double kEps = kEpsDeg * DEG;

// A chart frame at latitude φ and RAMC 100 for the star's chart.
void frame(ChartState& chart, int k, double phi) {
  // The record holds the same quantity in several forms, degrees beside radians and the obliquity
  // beside its sine and cosine; they are set together so that they agree whichever form is read.
  ChartRecord& r = chart.record(k);
  r.latitude_rad = phi * DEG;
  r.ramc = 100;
  r.ramc_rad = 100 * DEG;
  r.obliquity = kEps;
  r.cos_obliquity = std::cos(kEps);
  r.sin_obliquity = std::sin(kEps);
}

TEST(Star, EclipticToEquatorial) {
  struct Case {
    double lon, lat, ra, de;
  };
  // The last two rows leave the ecliptic. Its north pole lies at right ascension 270° and
  // declination 90° - 23.44° = 66.56°; at longitude 90° a latitude of -23.44° cancels the
  // declination and lands on the equator. Right ascensions are expected from 0 to 360, hence 270
  // and not -90.
  const Case cases[] = {{0, 0, 0, 0},
                        {90, 0, 90, kEpsDeg},
                        {180, 0, 180, 0},
                        {270, 0, 270, -kEpsDeg},
                        {0, 90, 270, 90 - kEpsDeg},
                        {90, -kEpsDeg, 90, 0}};
  for (const Case& c : cases) {
    const SkyPosition e = ecliptic_to_equatorial(c.lon, c.lat, kEps);
    EXPECT_NEAR(e.first, c.ra, 1e-9) << c.lon << " " << c.lat;
    EXPECT_NEAR(e.second, c.de, 1e-9) << c.lon << " " << c.lat;
  }
}

TEST(Star, EquatorialRoundTripReproducesTheInput) {
  // 0 and 359.9 lie on either side of the wrap at 360°, and declination 89° is near the pole,
  // where a small error in position becomes a large one in right ascension.
  const std::pair<double, double> cases[] = {
      {0, 0}, {101.28, -16.72}, {279.23, 38.78}, {359.9, -60}, {45, 89}};
  for (const auto& [ra, de] : cases) {
    const SkyPosition ecl = equatorial_to_ecliptic(ra, de, kEps);
    const SkyPosition back = ecliptic_to_equatorial(ecl.first, ecl.second, kEps);
    EXPECT_NEAR(back.first, ra, 1e-9) << ra;
    EXPECT_NEAR(back.second, de, 1e-9) << ra;
  }
}

TEST(Star, PackedDegreesWithTheMinuteGuard) {
  // Packed form puts the minutes in the first two decimals and the seconds after them: 12.25° is
  // 12°15', so 12.15. In the fourth row the minutes become 30 and the missing 0.04' is taken off
  // as 2.4 seconds: 0.30 - 0.00024 = 0.29976.
  const std::pair<double, double> cases[] = {{10.5, 10.30},
                                             {12.25, 12.15},
                                             {0, 0},
                                             // 29.96 minutes count as 30 under the guard
                                             {29.96 / 60, 0.29976},
                                             // 60 minutes are not carried into the degrees
                                             {89.9999999999, 89.59999999996}};
  for (const auto& [x, packed] : cases) {
    EXPECT_NEAR(fn_dec_to_dms(x, kDmsMinuteGuard), packed, 1e-9) << x;
  }
}

TEST(Star, ControlFiguresAHairBelowAWholeDegree) {
  // 181°59'59" comes back as 181.99972°: the guarded minutes reach 60 and stay in the minutes.
  TestMachine t("SPICA\n2\n181.5959\n0\nN");
  ChartState chart;
  frame(chart, 0, 50);
  Star star;
  HitList hits;
  star_base_figures(t.machine, chart, star, hits);
  EXPECT_EQ(t.machine.screen().text_at(15, 35, 13), "RA=  181.5999");
}

TEST(Star, UsingFieldsOfFourDecimals) {
  EXPECT_EQ(using_fixed4(90, 9), "  90.0000");
  EXPECT_EQ(using_fixed4(-23.2624, 8), "-23.2624");
  // The figure needs ten places and the field has nine: it is printed whole behind a percent sign,
  // as BASIC's PRINT USING does, and no digit is cut.
  EXPECT_EQ(using_fixed4(12345.5, 9), "%12345.5000");
}

TEST(Star, ChartOfTheStar) {
  EXPECT_EQ(star_chart(7), 0);
  EXPECT_EQ(star_chart(8), 1);
  EXPECT_EQ(star_chart(9), 0);
}

TEST(Star, AscensionalDifferenceOrItsMessage) {
  struct Case {
    double phi, ra, de;
    bool computed;
  };
  // The difference exists while tan φ · tan δ stays within ±1. Latitude 50° with declination 30°
  // gives 0.69; 60° with 40° gives 1.45, a point that does not cross the horizon, and both signs
  // reversed give the same product.
  const Case cases[] = {
      {50, 130, 0, true}, {50, 130, 30, true}, {60, 130, 40, false}, {-60, 130, -40, false}};
  for (const Case& c : cases) {
    ChartState chart;
    frame(chart, 1, c.phi);
    Star star;
    star.chart = 1;
    HitList hits;
    // A count other than zero, so that the reset which goes with the message can be seen.
    hits.counter = 5;
    chart.positions.RA(1, kStarPoint) = c.ra;
    chart.positions.DE(1, kStarPoint) = c.de;
    pc::Screen screen;
    star_ascensional_difference(screen, chart, star, hits);
    const bool message = screen.text_at(18, 17, 41) == " I can't caculate Ascensional Difference ";
    EXPECT_EQ(message, !c.computed) << c.de;
    EXPECT_EQ(hits.counter, c.computed ? 5 : 0);
    if (c.computed) {
      // East of the meridian (hour angle 30°): an oblique ascension, positive.
      EXPECT_GT(chart.positions.OA(1, kStarPoint), 0);
      EXPECT_NEAR(star.phi, std::atan(chart.positions.POLE(1, kStarPoint)) / DEG, 1e-12);
      // On the equator the ascensional difference is zero, so the oblique ascension equals the
      // right ascension, 130.
      if (c.de == 0) {
        EXPECT_NEAR(chart.positions.OA(1, kStarPoint), c.ra, 1e-9);
      }
    } else {
      EXPECT_EQ(chart.positions.OA(1, kStarPoint), 0);
      EXPECT_EQ(star.phi, 0);
    }
  }
}

TEST(Star, EntryConversionAndRevisionKeepTheName) {
  // Name, ecliptic input L = 90 B = 0, a revision; then equatorial input RA = 0 DE = 0 and N.
  TestMachine t("SIRIUS\n1\n90\n0\nY2\n0\n0\nN");
  ChartState chart;
  frame(chart, 0, 50);
  Star star;
  HitList hits;
  // The revision resumes at the choice of input, not at the name, and the value returned is the
  // choice of the last pass, here 2 after 1.
  const double choice = star_base_figures(t.machine, chart, star, hits);
  EXPECT_EQ(choice, 2);
  EXPECT_EQ(star.name, "SIRIUS");
  const pc::Screen& s = t.machine.screen();
  EXPECT_EQ(s.text_at(2, 23, 23), "Basic Figures for STAR ");
  EXPECT_EQ(s.text_at(4, 23, 31), "NAME of Celestial Body : SIRIUS");
  EXPECT_NEAR(chart.positions.RA(0, kStarPoint), 0, 1e-9);
  EXPECT_NEAR(chart.positions.DE(0, kStarPoint), 0, 1e-9);
  EXPECT_NEAR(chart.positions.LON(0, kStarPoint), 0, 1e-9);
  EXPECT_EQ(s.text_at(15, 7, 9), "CONTROL :");
  EXPECT_EQ(s.text_at(15, 19, 16), "L =   0.0000    ");
  // The revision question is blanked after the key.
  EXPECT_EQ(s.text_at(19, 6, 50), std::string(50, ' '));
}

TEST(Star, EclipticEntryShowsTheEquatorialFigures) {
  TestMachine t("ALDEBARAN\n1\n90\n0\nN");
  ChartState chart;
  frame(chart, 0, 50);
  Star star;
  HitList hits;
  EXPECT_EQ(star_base_figures(t.machine, chart, star, hits), 1);
  EXPECT_NEAR(chart.positions.RA(0, kStarPoint), 90, 1e-9);
  EXPECT_NEAR(chart.positions.DE(0, kStarPoint), kEpsDeg, 1e-9);
  const pc::Screen& s = t.machine.screen();
  // The right ascension comes out a hair below 90: its packed form keeps the 60 minutes.
  EXPECT_EQ(s.text_at(15, 19, 29), "L =  90.0000    RA=   89.6000");
  // 23.44° is 23° and 26.4 minutes, that is 26' 24", packed as 23.2624.
  EXPECT_EQ(s.text_at(16, 19, 29), "B =   0.0000    DE =  23.2624");
}

TEST(Star, EndReturnsWithoutAStar) {
  TestMachine t("VEGA\n3\n");
  ChartState chart;
  frame(chart, 0, 50);
  Star star;
  HitList hits;
  // A planted value: the entry is cleared even when the user leaves, so only kStarEnd tells the
  // resulting zero from a real right ascension of 0.
  chart.positions.RA(0, kStarPoint) = 77;
  EXPECT_EQ(star_base_figures(t.machine, chart, star, hits), kStarEnd);
  EXPECT_EQ(chart.positions.RA(0, kStarPoint), 0);
  EXPECT_EQ(t.machine.screen().text_at(15, 7, 9), std::string(9, ' '));
}

}  // namespace
}  // namespace kiro::directions_to_date
