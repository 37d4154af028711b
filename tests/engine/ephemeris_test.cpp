/*
 * Checks the planetary computation from the series to the apparent longitudes and latitudes. The
 * fixture sets an instant, reads the argument table and runs the whole chain, leaving final
 * positions in the chart state and intermediate vectors, motions and distances in the Ephemeris.
 * Tests compare both with reference values. Others call single stages directly, such as the
 * light-time step, the coordinate rotations and the Pluto correction, after filling the inputs
 * those stages need.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/angles.h"
#include "engine/apparent.h"
#include "engine/ephemeris_tables.h"
#include "engine/planets.h"
#include "engine/series_inner.h"
#include "engine/series_outer.h"
#include "tests/engine/engine_fixtures.h"
#include "tests/support/test_support.h"

namespace kiro {
namespace {

using testing_engine::program_names;
using testing_engine::set_instant;

// 2000 January 2, 0h, DELTA T 0; and 1990 January 1, 12h UT with DELTA T 56 s.
constexpr double kReferenceJd0 = 2451545.5;
constexpr double kSecondJd0 = 2447892.5;

class EphemerisTest : public ::testing::Test {
 protected:
  // The argument table is read before computing, since with an empty table the mean arguments
  // would stay at 0. K is set first because the computation and the accessors below work on the
  // current chart.
  void compute(int k, double jd0, double ut, double delta_t) {
    set_instant(s, k, jd0, ut, delta_t);
    s.K = static_cast<short>(k);
    read_fundamental_args(eph.args);
    compute_planets_for_chart(s, eph, io);
  }
  double lon(int b) const { return s.positions.LON(s.K, b); }
  double lat(int b) const { return s.positions.LAT(s.K, b); }

  NameTables names = program_names();
  // Declared before io, as is names: members are initialised in order of declaration, and io is
  // built from both.
  testing_support::TestMachine tm;
  EngineIo io{tm.machine.screen(), tm.machine.files(), names};
  ChartState s;
  Ephemeris eph;
};

// The tests allow 5e-7, half a unit of the sixth decimal, so a result must round to the printed
// value or lie on its edge.
struct BodyCase {
  const char* what;
  int body;
  double lon, lat;  // degrees, to 0.000001
};

TEST_F(EphemerisTest, TenBodiesAtTheReferenceInstant) {
  const BodyCase cases[] = {
      {"SUN", 1, 280.877434, 0},         {"MON", 2, 229.305428, 5.054464},
      {"MER", 3, 272.666132, -1.042688}, {"VEN", 4, 242.168120, 2.051280},
      {"MAR", 5, 328.353930, -1.063721}, {"JUP", 6, 25.280332, -1.258468},
      {"SAT", 7, 40.380343, -2.442788},  {"URA", 8, 314.833150, -0.657785},
      {"NEP", 9, 303.226378, 0.235198},  {"PLU", 10, 251.728798, 10.792774},
  };
  compute(kChartRadix, kReferenceJd0, 0, 0);
  for (const BodyCase& c : cases) {
    EXPECT_NEAR(lon(c.body), c.lon, 5e-7) << c.what << " longitude";
    EXPECT_NEAR(lat(c.body), c.lat, 5e-7) << c.what << " latitude";
  }
  EXPECT_EQ(lat(kPointSun), 0) << "the Sun's latitude is exactly 0";
}

TEST_F(EphemerisTest, BodiesAtTheSecondReferenceInstant) {
  const BodyCase cases[] = {
      {"SUN", 1, 280.814333, 0},
      {"MON", 2, 333.264406, 1.470197},
      {"JUP", 6, 95.149002, -0.114422},
      {"PLU", 10, 227.101704, 15.283242},  // inside Pluto's corrected years
  };
  compute(kChartEpoch, kSecondJd0, 12, 56);
  // Stops here if the instant itself is wrong, since the position differences would then say
  // nothing about the series.
  ASSERT_EQ(s.record(kChartEpoch).etfrac, 0.5 + 56.0 / 86400);
  for (const BodyCase& c : cases) {
    EXPECT_NEAR(lon(c.body), c.lon, 5e-7) << c.what << " longitude";
    EXPECT_NEAR(lat(c.body), c.lat, 5e-7) << c.what << " latitude";
  }
}

// The vectors left by the second sample of the reference instant: geocentric for the Sun and
// the Moon, heliocentric for the planets.
TEST_F(EphemerisTest, SeriesVectorsOfTheReferenceSample) {
  const struct {
    const char* what;
    int body;
    double lon, lat, dist;  // degrees to 0.000001, AU to 0.00000001
  } cases[] = {
      {"Sun", 1, 280.887127, 0, 0.98326035},
      {"Moon", 2, 229.309517, 5.054460, 0.00269738},
      {"Mercury", 3, 255.153513, -3.171953, 0.46657805},
      {"Venus", 4, 183.414305, 3.250004, 0.72026147},
      {"Mars", 5, 359.762374, -1.415831, 1.39151240},
      {"Jupiter", 6, 36.343504, -1.173030, 4.96638421},
      {"Saturn", 7, 45.736412, -2.303146, 9.18080892},
      {"Uranus", 8, 316.422886, -0.684433, 19.92274921},
      {"Neptune", 9, 303.947966, 0.242239, 30.11881856},
      {"Pluto", 10, 250.813298, 11.096669, 30.20851175},
  };
  compute(kChartRadix, kReferenceJd0, 0, 0);
  // The instant is half a day after JD 2451545.0. T counts centuries of 36525 days from an origin
  // 36525 days before that, so it lies just above 1, outside the span of Pluto's correction.
  EXPECT_NEAR(eph.t, 0.5, 1e-9) << "t of sample 1";
  EXPECT_NEAR(eph.T, 0.5 / 36525 + 1, 1e-15);
  for (const auto& c : cases) {
    const double* v = eph.vectors.XYZ[c.body];
    // The vectors are rectangular, so they are turned back into angles and a distance for
    // comparison. They come before light time and nutation, which is why the Sun's longitude here
    // is larger than its final one.
    Polar p = rect_to_polar(v[kX], v[kY], v[kZ]);
    EXPECT_NEAR(p.longitude, c.lon, 5e-7) << c.what << " longitude";
    EXPECT_NEAR(p.latitude, c.lat, 5e-7) << c.what << " latitude";
    EXPECT_NEAR(p.distance, c.dist, 5e-9) << c.what << " distance";
  }
  EXPECT_EQ(eph.vectors.XYZ[kPointSun][kZ], 0) << "the Sun's vector has z = 0 exactly";
}

TEST_F(EphemerisTest, NutationMotionsAndLightTime) {
  compute(kChartRadix, kReferenceJd0, 0, 0);
  const BodyVectors& v = eph.vectors;
  EXPECT_NEAR(eph.dpsi, -0.003903, 5e-7) << "nutation in longitude";
  const struct {
    const char* what;
    int body;
    double motion, dist, correction;
  } cases[] = {
      {"Moon", kPointMoon, 11.955201, 0.00269738, -0.000186},
      {"Sun", kPointSun, 1.019458, 0.98326035, -0.005789},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(v.VEL[kLongitude][c.body], c.motion, 5e-7) << c.what << " motion";
    EXPECT_NEAR(v.DIST[c.body], c.dist, 5e-9) << c.what << " distance";
    // Index 1 is the later sample, the one the light-time correction starts from. For the Moon the
    // whole chain reads 229.309517 - 0.000186 - 0.003903 = 229.305428, with the nutation added
    // last.
    double correction = v.APP[kLongitude][c.body] - v.POL[1][kLongitude][c.body];
    EXPECT_NEAR(correction, c.correction, 5e-7) << c.what << " light time";
    // The motion in degrees a day times the light time in days, which is the distance in AU
    // divided by the AU that light covers in a day. The divisor must be the float nearest 173.142,
    // or the 1e-13 tolerance could fail.
    EXPECT_NEAR(correction, -v.DIST[c.body] * v.VEL[kLongitude][c.body] / 173.14199829101562, 1e-13)
        << c.what << ": 173.142 in single precision";
  }
  EXPECT_EQ(v.VEL[kLatitude][kPointSun], 0);
  EXPECT_NEAR(lon(kPointMoon), 229.305428, 5e-7);
}

TEST(ApparentPositions, MotionThroughZeroIsUnwrappedButLatitudeMotionIsNot) {
  Ephemeris eph;
  PositionTable positions;
  BodyVectors& v = eph.vectors;
  eph.body_count = 3;
  eph.T = 1;
  // The samples are a hundredth of a day apart. The raw motion is (0.005 - 359.995) × 100 =
  // -35999, and adding 36000 gives 1 degree a day.
  v.POL[0][kLongitude][3] = 359.995;
  v.POL[1][kLongitude][3] = 0.005;
  v.POL[0][kLatitude][3] = -200;  // not a real latitude: shows that no correction applies
  v.POL[1][kLatitude][3] = 200;
  v.DIST[3] = 1;
  // The same crossing backwards: 359.99 × 100 = 35999, less 36000, gives -1.
  v.POL[0][kLongitude][2] = 0.005;
  v.POL[1][kLongitude][2] = 359.995;
  v.DIST[2] = 0.5;
  apparent_positions(eph, positions, 0);
  EXPECT_NEAR(v.VEL[kLongitude][3], 1, 1e-9) << "-35999 corrected to 1 degree a day";
  EXPECT_NEAR(v.VEL[kLongitude][2], -1, 1e-9) << "35999 corrected to -1";
  EXPECT_NEAR(v.VEL[kLatitude][3], 40000, 1e-6) << "latitude motion is never corrected";
  EXPECT_NEAR(v.APP[kLongitude][3], 0.005 - 1 / 173.14199829101562, 1e-12);
  EXPECT_EQ(positions.LON(0, 3), v.APP[kLongitude][3] + eph.dpsi);
  // Light time alone takes 0.005 down by 0.005776 to -0.000776, and the value is stored negative;
  // code that reads the table must not assume 0 to 360.
  EXPECT_LT(positions.LON(0, 3), 0) << "no reduction after the light time";
  EXPECT_GT(positions.LON(0, 2), 359.995) << "no reduction after the light time";
}

TEST(RectToPolar, Quadrants) {
  // In the last row x and y are both 0, so the longitude has no geometric meaning; the function
  // gives 90 there, and the row pins that choice.
  const struct {
    double x, y, z, lon, lat, dist;
  } cases[] = {
      {1, 0, 0, 0, 0, 1},
      {0, 1, 0, 90, 0, 1},
      {-1, 0, 0, 180, 0, 1},
      {0, -1, 0, 270, 0, 1},
      {1, -1, 0, 315, 0, std::sqrt(2.0)},
      {1, 0, 1, 0, 45, std::sqrt(2.0)},
      {-1, -1, -1, 225, -35.26438968, std::sqrt(3.0)},
      {-2, 0, 1, 180, 26.56505118, std::sqrt(5.0)},
      {0, 0, 1, 90, 90, 1},
  };
  for (const auto& c : cases) {
    Polar p = rect_to_polar(c.x, c.y, c.z);
    EXPECT_NEAR(p.longitude, c.lon, 1e-7) << c.x << "," << c.y << "," << c.z;
    EXPECT_NEAR(p.latitude, c.lat, 1e-7) << c.x << "," << c.y << "," << c.z;
    EXPECT_NEAR(p.distance, c.dist, 1e-15) << c.x << "," << c.y << "," << c.z;
    // alpha is the longitude in radians, kept within one turn of the 13-digit pi.
    EXPECT_GE(p.alpha, 0);
    EXPECT_LT(p.alpha, 2 * 3.141592653589);
  }
  EXPECT_EQ(rect_to_polar(-1, 0, 0).alpha, 3.141592653589) << "the negative x axis is PI";
}

TEST(RotateAboutEquinox, EclipticToEquatorialAndBack) {
  const double eps = 23.44;
  // The rotation takes the cosine and sine instead of the angle, so the inverse needs just the
  // sign of the sine changed.
  const double c = std::cos(eps * DEG), s = std::sin(eps * DEG);
  const struct {
    double lon, lat, ra, de;
  } cases[] = {
      {0, 0, 0, 0},
      {90, 0, 90, eps},
      {180, 0, 180, 0},
      {270, 0, 270, -eps},
      {45, -10, 45.4736379, 6.7586579},
      {300, 35, 294.9828279, 14.1256705},
  };
  for (const auto& k : cases) {
    const Polar e = rotate_about_equinox(k.lon, k.lat, c, s);
    EXPECT_NEAR(e.longitude, k.ra, 1e-7) << k.lon << "," << k.lat;
    EXPECT_NEAR(e.latitude, k.de, 1e-7) << k.lon << "," << k.lat;
    // By -eps the equatorial position comes back to the ecliptic one.
    const Polar back = rotate_about_equinox(e.longitude, e.latitude, c, -s);
    EXPECT_NEAR(back.longitude, k.lon, 1e-9) << k.lon << "," << k.lat;
    EXPECT_NEAR(back.latitude, k.lat, 1e-9) << k.lon << "," << k.lat;
  }
}

TEST_F(EphemerisTest, MoonOnlyFlagStopsAfterTheMoonAndShowsNothing) {
  read_fundamental_args(eph.args);
  // The single stages run here without compute_planets_for_chart, so the arguments and T have to
  // be set by hand before the series.
  set_arguments(eph.args, 0.5, kArgumentRows);
  eph.T = 1;
  eph.progress = {&tm.machine.screen(), &names, 4, 21};
  // Taken before the series run, this row is the pattern for rows 5 to 14 below; the comparison
  // relies on those rows looking alike at the start.
  const std::string row = tm.machine.screen().row_text(7);
  // A marker outside the reach of these bodies: their distances stay below 2 AU, so a computed x
  // cannot be -9.
  for (int b = 1; b <= 5; ++b) eph.vectors.XYZ[b][kX] = -9;
  eph.moon_only = 1;
  series_sun_moon_inner(eph);
  EXPECT_NE(eph.vectors.XYZ[1][kX], -9) << "the Sun is stored";
  EXPECT_NE(eph.vectors.XYZ[2][kX], -9) << "the Moon is stored";
  for (int b = 3; b <= 5; ++b) EXPECT_EQ(eph.vectors.XYZ[b][kX], -9) << "body " << b;
  // Marked again, because the first call stored the Sun; series_moon_inner must leave this value
  // alone.
  eph.vectors.XYZ[1][kX] = -9;
  series_moon_inner(eph);
  EXPECT_EQ(eph.vectors.XYZ[1][kX], -9) << "entered at the Moon: the Sun row is kept";
  for (int r = 5; r <= 14; ++r) EXPECT_EQ(tm.machine.screen().row_text(r), row) << "row " << r;
  // With the flag cleared the same call goes on to bodies 3 to 5 and draws its progress, which
  // shows that the flag alone held them back.
  eph.moon_only = 0;
  series_sun_moon_inner(eph);
  for (int b = 3; b <= 5; ++b) EXPECT_NE(eph.vectors.XYZ[b][kX], -9) << "body " << b;
  EXPECT_EQ(tm.machine.screen().text_at(7, 21, 3), "MER");
}

TEST(PlutoCorrection, AppliesForTFromZeroToOneInclusive) {
  // The values 1e-9 outside each end show that both limits belong to the span.
  const struct {
    double T;
    bool applied;
  } cases[] = {{-1e-9, false}, {0, true}, {0.5, true}, {1, true}, {1 + 1e-9, false}, {2, false}};
  for (const auto& c : cases) {
    Ephemeris eph;
    eph.T = c.T;
    pluto_correction(eph);
    const double* v = eph.vectors.XYZ[kPointPluto];
    // The vectors of a new Ephemeris start at 0, so nonzero components can come from the
    // correction alone.
    EXPECT_EQ(v[kX] != 0 && v[kY] != 0 && v[kZ] != 0, c.applied) << "T = " << c.T;
  }
  // At T = 0 the x correction is its constant terms with every cosine at its phase.
  Ephemeris eph;
  eph.T = 0;
  pluto_correction(eph);
  // Hides the engine's constant of the same name, so the expected value does not depend on it.
  const double DEG = 3.141592653589 / 180;
  // The amplitudes are in units of 0.00001: 4902 stands for 0.04902. The last constant is already
  // in full units and stays outside the division.
  double x = (4902 * std::cos(89.9782 * DEG) - 493 * std::cos(61.3389 * DEG) +
              272 * std::cos(-28.0824 * DEG) - 73 * std::cos(20.3145 * DEG)) /
                 100000 -
             0.06031;
  EXPECT_NEAR(eph.vectors.XYZ[kPointPluto][kX], x, 1e-15);
}

TEST(EphemerisTables, ReadAndClear) {
  Ephemeris eph;
  read_fundamental_args(eph.args);
  EXPECT_EQ(eph.args.value[arg::Lm], 0.606434);
  EXPECT_EQ(eph.args.rate[arg::Lm], 0.03660110129);
  EXPECT_EQ(eph.args.value[arg::F8], 0.480856);
  EXPECT_EQ(eph.args.rate[arg::F8], 0.00001663715);
  EXPECT_EQ(eph.args.rate[arg::Fm], 0.0367481952);
  EXPECT_EQ(eph.args.rate[arg::Ms], 0.0027377785);
  // Entries that the table does not supply must read 0.
  EXPECT_EQ(eph.args.value[6], 0);
  EXPECT_EQ(eph.args.value[arg::D], 0);
  // The table value for this entry is 0, yet its argument is still filled and brought into one
  // turn.
  set_arguments(eph.args, 1234.5, kArgumentRows);
  EXPECT_GE(eph.args.argument[arg::D], 0);
  EXPECT_LT(eph.args.argument[arg::D], 2 * 3.141592653589);
  // Nonzero values are planted first, so the zeros found after clearing are the work of the call
  // and not left from the start.
  eph.vectors.GEO[1][2][10] = 1;
  eph.vectors.APP[1][10] = 1;
  clear_ephemeris_arrays(eph);
  // The upper bound is included: the arrays have kArgumentRows + 1 elements, with index 0 among
  // them.
  for (int i = 0; i <= kArgumentRows; ++i) {
    EXPECT_EQ(eph.args.value[i], 0) << i;
    EXPECT_EQ(eph.args.rate[i], 0) << i;
    EXPECT_EQ(eph.args.argument[i], 0) << i;
  }
  EXPECT_EQ(eph.vectors.GEO[1][2][10], 0);
  EXPECT_EQ(eph.vectors.APP[1][10], 0);
  // Without reading the table again every mean argument stays at 0.
  set_arguments(eph.args, 1234.5, kArgumentRows);
  // Value and rate are both 0 after clearing, so the argument is 0 whatever the time. Clearing
  // must therefore be followed by read_fundamental_args before the next computation.
  EXPECT_EQ(eph.args.argument[arg::M8], 0);
}

}  // namespace
}  // namespace kiro
