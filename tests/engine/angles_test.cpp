/*
 * Checks the angle helpers against fixed values: normalizing, conversion between decimal and
 * packed degrees, rounding, text runs, angle differences and box rows. Most tests are tables run
 * through one loop, where the failure message names the input. Exact comparison is used where the
 * last digit matters, a tolerance where floating-point steps may differ slightly.
 */
#include "engine/angles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace kiro {
namespace {

struct Case {
  const char* what;
  double (*fn)(double);
  double x;
  double expected;
  // Zero asks for exact equality.
  double tolerance;
};

TEST(AngleFunctions, ReferenceValues) {
  // Packed form puts minutes and seconds in the decimals: 12.5125 is 12 degrees 30'45", so
  // 12.3045. The rounded form does not carry: 0.999999 is 59'59.9964", the seconds round to 60,
  // and 0.59 + 0.0060 gives 0.596. Negative input is split from the next lower whole degree:
  // -6.6469 is -7 + 0.3531, that is 21'11.16", so -7 + 0.211116 = -6.788884.
  const Case cases[] = {
      {"norm_deg(-10)", fn_norm_deg, -10, 350, 0},
      {"norm_deg(360)", fn_norm_deg, 360, 0, 0},
      {"norm_deg(370)", fn_norm_deg, 370, 10, 0},
      {"dec_to_dms(12.5125)", fn_dec_to_dms, 12.5125, 12.3045, 1e-12},
      {"dms_to_dec(12.3045)", fn_dms_to_dec, 12.3045, 12.5125, 1e-12},
      {"dms_to_dec(6.3849)", fn_dms_to_dec, 6.3849, 6.0 + 38.0 / 60 + 49.0 / 3600, 1e-12},
      {"dms_to_dec(49.4514)", fn_dms_to_dec, 49.4514, 49.0 + 45.0 / 60 + 14.0 / 3600, 1e-12},
      {"dms_to_dec(12.0060) takes 60 seconds", fn_dms_to_dec, 12.0060, 12.0 + 1.0 / 60, 1e-12},
      {"dec_to_dms_r(0.999999) does not carry", fn_dec_to_dms_r, 0.999999, 0.596, 0},
      {"dec_to_dms_r(23.99999) does not carry", fn_dec_to_dms_r, 23.99999, 23.596, 0},
      {"dec_to_dms(-6.6469) is no mirror", fn_dec_to_dms, -6.6469, -6.788884, 1e-9},
      {"dec_to_dm(12.5125)", fn_dec_to_dm, 12.5125, 12.3075, 1e-12},
      {"dec_to_dm_r(12.5125)", fn_dec_to_dm_r, 12.5125, 12.3075, 0},
      {"round2(2.345)", fn_round2, 2.345, 2.35, 1e-15},
      {"round2(-1.004)", fn_round2, -1.004, -1.0, 1e-15},
      {"rev_to_rad(2.25) drops turns", fn_rev_to_rad, 2.25, 0.5 * PI, 1e-15},
      {"norm_rad(-1)", fn_norm_rad, -1, 2 * PI - 1, 1e-15},
      {"sin_deg(30)", fn_sin_deg, 30, 0.5, 1e-12},
      {"cos_deg(60)", fn_cos_deg, 60, 0.5, 1e-12},
      {"asin(0.5)", fn_asin, 0.5, PI / 6, 1e-12},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(c.fn(c.x), c.expected, c.tolerance) << c.what;
  }
}

TEST(AngleFunctions, PackedRoundTripAndExactForms) {
  EXPECT_NEAR(fn_dms_to_dec(fn_dec_to_dms(12.5125)), 12.5125, 1e-12);
  // The 13-digit pi, not the full constant: the difference shows in the 13th decimal.
  EXPECT_EQ(PI, 3.141592653589);
  EXPECT_NE(PI, M_PI);
  EXPECT_EQ(DEG, 3.141592653589 / 180);
  EXPECT_EQ(ARCSEC, 3.141592653589 / 180 / 3600);
  // INT goes down to the next lower whole number, not towards zero.
  EXPECT_EQ(INT(-2.5), -3);
  EXPECT_EQ(INT(2.5), 2);
  EXPECT_EQ(SGN(-0.1), -1);
  EXPECT_EQ(SGN(0), 0);
  // CINT takes a half to the even neighbour: 2.5 gives 2, but 3.5 gives 4.
  EXPECT_EQ(CINT(2.5), 2);
  EXPECT_EQ(CINT(3.5), 4);
  EXPECT_EQ(CINT(-1.6), -2);
}

TEST(AngleFunctions, ConversionsToIntegersSaturate) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double x;
    short cint;
    long long whole;
  };
  // Out-of-range values stop at the limit of the target type, and NaN becomes 0. The last row
  // tells the two apart: for -2.7 CINT rounds to -3, while saturated cuts off to -2.
  const Case cases[] = {{40000, 32767, 40000},
                        {-40000, -32768, -40000},
                        {nan, 0, 0},
                        {inf, 32767, INT64_MAX},
                        {-inf, -32768, INT64_MIN},
                        {1e308, 32767, INT64_MAX},
                        {32767.4, 32767, 32767},
                        {-2.7, -3, -2}};
  for (const Case& c : cases) {
    EXPECT_EQ(CINT(c.x), c.cint) << c.x;
    EXPECT_EQ(saturated<long long>(c.x), c.whole) << c.x;
  }
}

TEST(AngleFunctions, TextRuns) {
  EXPECT_EQ(fn_rule_double(45), std::string(45, '\xcd'));
  EXPECT_EQ(fn_rule_single(3), "\xc4\xc4\xc4");
  // The count is rounded, so 2.6 gives three blanks; zero or less gives an empty text.
  EXPECT_EQ(fn_blanks(2.6), "   ");
  EXPECT_EQ(fn_blanks(0), "");
  EXPECT_EQ(fn_blanks(-4), "");
}

TEST(AngleFunctions, DifferencesWithinAHalfTurn) {
  struct Case {
    double a, b, difference;
  };
  // An exact half turn keeps the sign of a - b: 180 - 0 stays 180 and 0 - 180 stays -180. Beyond
  // it a full turn is added or taken off: -170 - 170 = -340 becomes 20.
  const Case cases[] = {{10, 350, 20},   {350, 10, -20}, {180, 0, 180},   {0, 180, -180},
                        {181, 0, -179},  {0, 181, 179},  {90, 270, -180}, {359.5, 0.5, -1},
                        {-170, 170, 20}, {45, 45, 0}};
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(angle_difference(c.a, c.b), c.difference) << c.a << " - " << c.b;
  }
  EXPECT_EQ(turn_wrapped(220, 220), 220) << "the limit itself is kept";
  // Past the limit one turn is taken off: 221 - 360 = -139.
  EXPECT_EQ(turn_wrapped(221, 220), -139);
  EXPECT_EQ(turn_wrapped(-221, 220), 139);
  EXPECT_EQ(turn_wrapped(0, 0), 0) << "no sign, no turn";
}

TEST(AngleFunctions, BoxRows) {
  struct Case {
    std::string row, text;
  };
  // The width counts the inside only, so box_top(3) is five characters long. box_side accepts a
  // finished row as its text, which lets one box stand inside another.
  const Case cases[] = {{box_top(3), "\xc9\xcd\xcd\xcd\xbb"},
                        {box_bottom(2), "\xc8\xcd\xcd\xbc"},
                        {box_top(0), "\xc9\xbb"},
                        {box_side(" A "), "\xba A \xba"},
                        {box_side(box_top(1)), "\xba\xc9\xcd\xbb\xba"},
                        {box_row('\xc7', '\xc4', '\xb6', 2), "\xc7\xc4\xc4\xb6"}};
  for (const Case& c : cases) EXPECT_EQ(c.row, c.text);
}

}  // namespace
}  // namespace kiro
