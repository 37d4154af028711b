/*
 * Checks the chart frame: sidereal time, obliquity, node and house cusps, then the equatorial
 * positions derived from them. The fixture loads a chart's texts and place into its record and
 * makes it current; chart_set_time or chart_frame then fills the record, the shared frame and the
 * position table. Results are compared with fixed numbers or with the fixture's own spherical
 * trigonometry, which reads the obliquity and so needs the frame computed first. The last tests
 * pass indexes outside the tables and expect a program fault.
 */
#include "engine/chart_frame.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/angles.h"
#include "platform/failure.h"
#include "tests/engine/engine_fixtures.h"

namespace kiro {
namespace {

using testing_engine::program_names;

// The angle difference a - b brought into (-180, 180].
double turn_difference(double a, double b) {
  // Differences need this near 0°: 0.1 - 359.9 becomes 0.2 after normalising, and 359.9 - 0.1
  // becomes 359.8 and then -0.2.
  double d = fn_norm_deg(a - b);
  return d > 180 ? d - 360 : d;
}

// GoogleTest builds a new fixture for each test, so changes to the chart state do not reach the
// next test.
class ChartFrameTest : public ::testing::Test {
 protected:
  // Chart k from its texts as the loaders leave them.
  void load(int k, const char* date, const char* time, double longitude, double latitude,
            double delta_t = 0) {
    // Just the inputs are set here. The Julian day, UT and the frame values stay as they were
    // until chart_set_time runs, and that call works on the chart named by K, which is why K is
    // set last.
    ChartRecord& r = s.record(k);
    r.date = date;
    r.time = time;
    r.longitude = longitude;
    r.latitude = latitude;
    r.delta_t = delta_t;
    s.K = static_cast<short>(k);
  }
  // Right ascension and declination (degrees) of an ecliptic point of chart k.
  void equatorial(int k, double lon, double lat, double& ra, double& de) const {
    // The direction is turned about the x axis, which points to the equinox, by the record's
    // obliquity; x therefore stays the same. Before chart_set_time has filled the obliquity the
    // result would be meaningless.
    const ChartRecord& r = s.record(k);
    double l = lon * DEG, b = lat * DEG;
    double y =
        std::cos(r.obliquity) * std::sin(l) * std::cos(b) - std::sin(r.obliquity) * std::sin(b);
    double x = std::cos(l) * std::cos(b);
    double z =
        std::sin(r.obliquity) * std::sin(l) * std::cos(b) + std::cos(r.obliquity) * std::sin(b);
    // The two-argument arc tangent keeps the quadrant, and normalising moves its negative half to
    // 180 to 360.
    ra = fn_norm_deg(std::atan2(y, x) / DEG);
    de = std::asin(z) / DEG;
  }

  ChartState s;
  NameTables names = program_names();
};

TEST_F(ChartFrameTest, TheInstantOf1900) {
  load(kChartRadix, "01/01/1900", "12h00m00s", 0, 0);
  chart_set_time(s, names);
  const ChartRecord& r = s.record(kChartRadix);
  EXPECT_EQ(r.jd0, 2415020.5);
  EXPECT_EQ(r.ut, 12);
  EXPECT_EQ(s.frame.days_from_1900, 1);
  // The instant is JD 2415020.5 + 0.5 = 2415021, and J2000.0 is JD 2451545, which leaves -36524
  // days.
  EXPECT_EQ(s.frame.days_from_j2000, -36524);
  EXPECT_NEAR(s.frame.T, 1.0 / 36525, 1e-16) << "T is one day in centuries";
  EXPECT_EQ(r.etfrac, 0.5);
  // Values of the frame's formulas at this instant (13-digit PI), to 1e-9 degree.
  EXPECT_NEAR(s.positions.LON(kChartRadix, kPointNode), 259.1303460807667, 1e-9) << "node";
  EXPECT_EQ(s.positions.LAT(kChartRadix, kPointNode), 0);
  EXPECT_NEAR(r.obliquity / DEG, 23.45166885328193, 1e-9) << "true obliquity";
  EXPECT_NEAR(r.ramc, 280.6766313511277, 1e-9) << "RAMC at Greenwich";
  EXPECT_EQ(r.ramc_rad, r.ramc * DEG);
  EXPECT_EQ(r.cos_obliquity, std::cos(r.obliquity));
  // The literal is split after \xf8 because a hex escape takes in all hex digits that follow;
  // joined, the 40 of the minutes would become part of the escape. The text is the RAMC rounded to
  // the second: 0.67663° is 40' 35.9", shown as 40'36".
  EXPECT_EQ(r.ramc_display,
            "RADIX RAMC : 280\xf8"
            "40'36\"");
  EXPECT_EQ(s.point, kPointLastCusp + 1) << "the cusp loop leaves the point cell at 19";
}

TEST_F(ChartFrameTest, EtFractionCarriesDeltaT) {
  load(kChartEpoch, "01/01/1990", "12h00m00s", 0, 45, 56);
  chart_set_time(s, names);
  // ET is UT plus DELTA T as a fraction of the day: 12h gives 0.5 and 56 s add about 0.000648.
  EXPECT_EQ(s.record(kChartEpoch).etfrac, 0.5 + 56.0 / 86400);
  // Thirteen characters cover the chart title and the label up to the angle, so the angle itself
  // is left out of the comparison.
  EXPECT_EQ(s.record(kChartEpoch).ramc_display.substr(0, 13), "EPOCH RAMC : ");
}

// At latitude 0 every pole is 0 and each cusp is the ecliptic point whose right ascension is
// its oblique ascension RAMC + 30 × (i - 13).
TEST_F(ChartFrameTest, LatitudeZeroCuspsStandAtTheirRightAscension) {
  // The times spread the RAMC around the circle, so that the cusps fall in different quadrants of
  // the arc tangent.
  for (const char* time : {"00h00m00s", "06h13m00s", "15h47m30s", "21h05m10s"}) {
    load(kChartRadix, "07/14/1975", time, -6.6469444, 0);
    chart_set_time(s, names);
    const ChartRecord& r = s.record(kChartRadix);
    for (int i = kPointMC; i <= kPointLastCusp; ++i) {
      EXPECT_EQ(s.positions.POLE(kChartRadix, i), 0) << time << " cusp " << i;
      // OA is stored without reduction to one turn: a RAMC of 280 gives 430 for the last cusp. The
      // comparison with the right ascension therefore goes through turn_difference.
      EXPECT_EQ(s.positions.OA(kChartRadix, i), r.ramc + 30 * (i - kPointMC));
      double ra, de;
      equatorial(kChartRadix, s.positions.LON(kChartRadix, i), 0, ra, de);
      EXPECT_NEAR(turn_difference(ra, r.ramc + 30 * (i - kPointMC)), 0, 1e-9)
          << time << " cusp " << i;
    }
  }
}

// Under the pole tangent p of cusp i the cusp's oblique ascension α - asin(tan δ · p) is its
// OA; the MC has right ascension RAMC and the ascendant rises in the east.
TEST_F(ChartFrameTest, TopocentricCuspsAtANorthernPlace) {
  load(kChartRadix, "03/21/1962", "04h30m00s", -6.6469444, 49.7538889);
  chart_set_time(s, names);
  const ChartRecord& r = s.record(kChartRadix);
  const double tan_lat = std::tan(r.latitude * DEG);
  // The poles rise in thirds of the latitude's tangent from the MC to the ascendant and fall again
  // after it. Here the tangent is about 1.18, so cusps 11 and 3 have 0.39, and cusps 12 and 2 have
  // 0.79.
  const double expected_pole[] = {0,       tan_lat / 3,     2 * tan_lat / 3,
                                  tan_lat, 2 * tan_lat / 3, tan_lat / 3};
  for (int i = kPointMC; i <= kPointLastCusp; ++i) {
    const double lon = s.positions.LON(kChartRadix, i);
    const double pole = s.positions.POLE(kChartRadix, i);
    EXPECT_NEAR(pole, expected_pole[i - kPointMC], 1e-15) << "pole of cusp " << i;
    double ra, de;
    equatorial(kChartRadix, lon, 0, ra, de);
    // The arc sine is defined for this place: the declination of an ecliptic point stays below
    // 23.5°, so the product is at most about 0.51. At high latitudes it could pass 1 and give NaN.
    double oa = ra - std::asin(std::tan(de * DEG) * pole) / DEG;
    EXPECT_NEAR(turn_difference(oa, s.positions.OA(kChartRadix, i)), 0, 1e-9) << "cusp " << i;
    EXPECT_GE(lon, 0);
    EXPECT_LT(lon, 360);
  }
  // The ascendant on the horizon, east of the meridian.
  double ra, de;
  equatorial(kChartRadix, s.positions.LON(kChartRadix, kPointAsc), 0, ra, de);
  // The hour angle is negative east of the meridian. It is not reduced to one turn, so the test
  // below looks at its sine, whose sign does not depend on whole turns.
  double hour_angle = (r.ramc - ra) * DEG;
  double phi = r.latitude * DEG;
  // Sine of the altitude from latitude, declination and hour angle; a point on the horizon gives
  // 0.
  double altitude = std::asin(std::sin(phi) * std::sin(de * DEG) +
                              std::cos(phi) * std::cos(de * DEG) * std::cos(hour_angle));
  EXPECT_NEAR(altitude, 0, 1e-10) << "ascendant altitude (radians; the 13-digit PI)";
  EXPECT_LT(std::sin(hour_angle), 0) << "ascendant rises in the east";
}

TEST_F(ChartFrameTest, EastLongitudeIncreasesTheRamc) {
  load(kChartRadix, "05/05/2005", "10h00m00s", 0, 10);
  chart_set_time(s, names);
  // Copied before the second load, because both loads use the same chart record and the next call
  // overwrites its RAMC.
  const double greenwich = s.record(kChartRadix).ramc;
  // Longitudes count positive to the west, so -6.6469444 is an eastern place and adds 6.6469444°
  // to the RAMC.
  load(kChartRadix, "05/05/2005", "10h00m00s", -6.6469444, 10);
  chart_set_time(s, names);
  EXPECT_NEAR(turn_difference(s.record(kChartRadix).ramc, greenwich), 6.6469444, 1e-9);
}

// At T = 0 the sidereal time is (6.6460656 + UT) × 15; a place at that longitude has a RAMC of
// exactly 0, where sin θ of the MC is 0: the cusp takes the limit of its formula.
TEST_F(ChartFrameTest, ExactRamcOfZeroOr180GivesTheLimitingCusp) {
  // This is 279.690984°. With west positive the longitude is subtracted, so a place at that
  // longitude gets 0, and one 180° less gets 180.
  const double sidereal = (6.6460656 + 12.0) * 15;
  const struct {
    double longitude;
    double ramc;
  } cases[] = {{sidereal, 0}, {sidereal - 180, 180}};
  for (const auto& c : cases) {
    load(kChartRadix, "12/31/1899", "12h00m00s", c.longitude, 30);
    chart_set_time(s, names);
    // These two are assertions because the rest proves nothing unless the RAMC hits the value
    // exactly; one rounding step away, the sine would no longer be 0 and the ordinary formula
    // would apply.
    ASSERT_EQ(s.frame.T, 0);
    ASSERT_EQ(s.record(kChartRadix).ramc, c.ramc);
    for (int i = kPointMC; i <= kPointLastCusp; ++i) {
      EXPECT_FALSE(std::isnan(s.positions.LON(kChartRadix, i))) << c.ramc << " cusp " << i;
    }
    // The equator and the ecliptic cross at 0° and 180°, so there the MC's longitude equals the
    // RAMC.
    EXPECT_NEAR(turn_difference(s.positions.LON(kChartRadix, kPointMC), c.ramc), 0, 1e-9)
        << "MC at RAMC " << c.ramc;
  }
}

TEST_F(ChartFrameTest, ReturnChartFormTouchesNoPositionTable) {
  load(kChartRadix, "01/01/1990", "12h00m00s", -6.6469444, 49.7538889);
  chart_set_time(s, names);
  const double radix_node = s.positions.LON(kChartRadix, kPointNode);
  // Chart 4 exists only as a record: any PositionTable access for it would stop the test.
  ChartRecord& ret = s.record(4);
  // The copy brings along jd0 and ut, which is why chart_frame can be called below without
  // chart_set_time and its reading of the texts.
  ret = s.record(kChartRadix);
  ret.longitude = 100;  // ignored: the radix place counts
  ret.ramc_display = "kept";
  s.K = 4;
  // A marker: a run of the cusp loop would leave 19 here.
  s.point = 5;
  const FrameForm return_chart{
      .node_in_table = false, .cusps = false, .ramc_text = false, .place_chart = kChartRadix};
  double node = chart_frame(s, names, return_chart);
  // Exact equality is right, since the same instant goes through the same arithmetic; the node
  // comes back as the return value instead of going into the table.
  EXPECT_EQ(node, radix_node);
  EXPECT_EQ(ret.ramc, s.record(kChartRadix).ramc);
  EXPECT_EQ(ret.obliquity, s.record(kChartRadix).obliquity);
  EXPECT_EQ(ret.ramc_display, "kept");
  EXPECT_EQ(s.point, 5) << "no RAMC text, no cusp loop";
}

TEST_F(ChartFrameTest, FormsKeepingPoleAndDaysFrom1900) {
  load(kChartEvent, "06/30/1987", "18h20m00s", 70.5, -33.45);
  chart_set_time(s, names);
  const double T = s.frame.T;
  const double mc = s.positions.LON(kChartEvent, kPointMC);
  // The values -1 and -7 are markers that a full frame would overwrite, so finding them unchanged
  // proves that the call did not write there.
  s.positions.POLE(kChartEvent, kPointAsc) = -1;
  s.positions.OA(kChartEvent, kPointAsc) = -1;
  s.frame.days_from_1900 = -7;
  chart_frame(s, names, FrameForm{.j2000_direct = true, .cusp_frame = false});
  // Near, not equal: the days are reached by another route, which may round differently in the
  // last place.
  EXPECT_NEAR(s.frame.T, T, 1e-15) << "days from J2000.0 computed directly";
  EXPECT_EQ(s.frame.days_from_1900, -7) << "days from 1900 not kept";
  EXPECT_NEAR(s.positions.LON(kChartEvent, kPointMC), mc, 1e-9);
  EXPECT_EQ(s.positions.POLE(kChartEvent, kPointAsc), -1) << "pole left to the speculum";
  EXPECT_EQ(s.positions.OA(kChartEvent, kPointAsc), -1);
}

TEST_F(ChartFrameTest, EquatorialPositionsAndPartOfFortune) {
  load(kChartRadix, "01/01/2000", "00h00m00s", 0, 45);
  chart_set_time(s, names);
  const double eps = s.record(kChartRadix).obliquity / DEG;
  PositionTable& p = s.positions;
  // In ra and de, -1 means that no hand value is given. The first four rows are the equinoxes and
  // solstices, whose positions follow from the obliquity alone; all rows are also compared with
  // equatorial().
  const struct {
    double lon, lat, ra, de;
  } points[] = {{0, 0, 0, 0},         {90, 0, 90, eps},  {180, 0, 180, 0}, {270, 0, 270, -eps},
                {45, 5, -1, -1},      {300, -3, -1, -1}, {120, 2, -1, -1}, {210, -1, -1, -1},
                {359.9, 0.2, -1, -1}, {10, 1, -1, -1},   {0, 0, -1, -1}};
  for (int i = 1; i <= 11; ++i) {
    p.LON(kChartRadix, i) = points[i - 1].lon;
    p.LAT(kChartRadix, i) = points[i - 1].lat;
  }
  chart_equatorial(s);
  // The loop goes one further than the input rows, because chart_equatorial fills point 12, the
  // part of fortune, itself.
  for (int i = 1; i <= 12; ++i) {
    double ra, de;
    equatorial(kChartRadix, p.LON(kChartRadix, i), p.LAT(kChartRadix, i), ra, de);
    EXPECT_NEAR(turn_difference(p.RA(kChartRadix, i), ra), 0, 1e-9) << "RA of point " << i;
    EXPECT_NEAR(p.DE(kChartRadix, i), de, 1e-9) << "DE of point " << i;
    EXPECT_GE(p.RA(kChartRadix, i), 0) << i;
    EXPECT_LT(p.RA(kChartRadix, i), 360) << i;
    if (i <= 4) {
      EXPECT_NEAR(p.RA(kChartRadix, i), points[i - 1].ra, 1e-9) << "RA of point " << i;
      EXPECT_NEAR(p.DE(kChartRadix, i), points[i - 1].de, 1e-9) << "DE of point " << i;
    }
  }
  // ASC + Moon - Sun, brought into [0, 360) when it falls below 0.
  EXPECT_EQ(p.LON(kChartRadix, kPointFortune), fn_norm_deg(p.LON(kChartRadix, kPointAsc) + 90 - 0));
  // A marker again, checked at the end. The first sum below is 100 + 10 - 350 = -240, which
  // becomes 120; with the Sun at 200 it is -90, which becomes 270.
  s.point = 7;
  p.LON(kChartRadix, kPointSun) = 350;
  p.LON(kChartRadix, kPointMoon) = 10;
  p.LON(kChartRadix, kPointAsc) = 100;
  chart_equatorial(s);
  EXPECT_NEAR(p.LON(kChartRadix, kPointFortune), 120, 1e-12) << "day and night alike";
  p.LON(kChartRadix, kPointSun) = 200;
  chart_equatorial(s);
  EXPECT_NEAR(p.LON(kChartRadix, kPointFortune), 270, 1e-12) << "negative sum wraps";
  EXPECT_EQ(s.point, 7) << "the point cell is not touched";
}

// A fault inside the program: the platform's failure, which ends in the one error report.
template <typename F>
void expect_fault(F&& f, const std::string& what) {
  // An exception of another type is not caught here and reaches GoogleTest, which reports the test
  // as failed.
  try {
    f();
    ADD_FAILURE() << "no fault for " << what;
  } catch (const pc::Failure& e) {
    // The expected text may be just the beginning of the message, so callers can leave out the
    // index and the range.
    EXPECT_NE(std::string(e.what()).find("program fault: " + what), std::string::npos) << e.what();
    EXPECT_EQ(e.status(), pc::kExitFailure);
  }
}

TEST(ChartState, IndexesOutOfRangeAreProgramFaults) {
  ChartState s;
  expect_fault([&] { s.positions.LON(kChartCount, 1) = 1; }, "chart index 4 out of range 0 to 3");
  expect_fault([&] { s.positions.LAT(-1, 1) = 1; }, "chart index -1");
  expect_fault([&] { s.positions.RA(0, kMaxPoints) = 1; }, "point index");
  expect_fault([&] { s.positions.DE(0, -1) = 1; }, "point index");
  expect_fault([&] { s.record(kChartRecordCount).jd0 = 1; }, "chart index");
  // A bad K is not noticed when it is stored; the fault comes when current() uses it to find the
  // record.
  s.K = -1;
  expect_fault([&] { s.current().ut = 1; }, "chart index");
  s.K = 3;
  s.positions.POLE(3, 19) = 1;  // the star's slot of the star research
  EXPECT_EQ(s.positions.POLE(3, 19), 1);
  s.positions.clear_chart(3);
  EXPECT_EQ(s.positions.POLE(3, 19), 0);
}

TEST(ChartState, FrameOfAChartOutsideTheTablesIsAProgramFault) {
  ChartState s;
  NameTables names = program_names();
  s.K = kChartCount;  // a record, but no PositionTable row
  expect_fault([&] { chart_frame(s, names); }, "chart index");
  expect_fault([&] { chart_equatorial(s); }, "chart index");
  // One past the last record, so here the record lookup itself fails, while kChartCount above
  // still named a valid record.
  s.K = kChartRecordCount;
  expect_fault([&] { chart_set_time(s, names); }, "chart index");
}

}  // namespace
}  // namespace kiro
