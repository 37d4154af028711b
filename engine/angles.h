// The angle constants and the one-expression numeric and text functions that every program
// carries: reductions to one turn, sine and cosine in degrees, an arcsine, rounding, the packed
// sexagesimal forms D.MMSS and D.MM, runs of blanks and box rules, and the rows of a box. All
// are pure; none checks its argument.
#pragma once

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "engine/units.h"

namespace kiro {

// The 13-digit value the programs use for pi (not the platform's full-precision constant).
inline constexpr double PI = 3.141592653589;
// Degrees to radians (multiply), radians to degrees (divide).
inline constexpr double DEG = PI / kHalfTurn;
// One second of arc in radians.
inline constexpr double ARCSEC = DEG / kSecondsPerDegree;

// INT: the greatest integer not above x, also for negative x.
inline double INT(double x) {
  return std::floor(x);
}
// SGN: -1, 0 or +1.
inline double SGN(double x) {
  return x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0);
}
// x without its fraction as an integer of type Int, held at the type's limits beyond them, NaN
// as 0: a number read from a damaged file never makes a conversion undefined.
template <class Int>
Int saturated(double x) {
  if (std::isnan(x)) return 0;
  if (x <= static_cast<double>(std::numeric_limits<Int>::min()))
    return std::numeric_limits<Int>::min();
  if (x >= static_cast<double>(std::numeric_limits<Int>::max()))
    return std::numeric_limits<Int>::max();
  return static_cast<Int>(x);
}

// CINT: rounded to the nearest integer (halves to even, as the PC's rounding did), 16 bits,
// saturated.
short CINT(double x);

std::string fn_blanks(double n);
// n times code 196, the single horizontal line.
std::string fn_rule_single(double n);
// n times code 205, the double horizontal line.
std::string fn_rule_double(double n);

// A row of a box `width` characters inside from three box bytes (pc::box): `left`, `width`
// times `fill`, `right`; a divider, for one.
std::string box_row(char left, char fill, char right, int width);
// The top and bottom edges of a box of double lines `width` characters inside, and a row of
// it with `inner` between the two sides.
std::string box_top(int width);
std::string box_bottom(int width);
std::string box_side(std::string_view inner);

// A fraction of a revolution to radians; whole turns are dropped.
inline double fn_rev_to_rad(double x) {
  return (x - INT(x)) * 2 * PI;
}
// Radians reduced to [0, 2 PI).
inline double fn_norm_rad(double x) {
  return x - INT(x / (2 * PI)) * 2 * PI;
}
// Degrees reduced to [0, 360).
inline double fn_norm_deg(double x) {
  return x - INT(x / kFullTurn) * kFullTurn;
}
// d degrees less a whole turn towards 0 when |d| is beyond `limit` degrees.
inline double turn_wrapped(double d, double limit) {
  return std::fabs(d) > limit ? d - SGN(d) * kFullTurn : d;
}
// The difference a - b of two angles in degrees, brought into [-180, 180].
inline double angle_difference(double a, double b) {
  return turn_wrapped(a - b, kHalfTurn);
}
inline double fn_sin_deg(double x) {
  return std::sin(x * PI / kHalfTurn);
}
inline double fn_cos_deg(double x) {
  return std::cos(x * DEG);
}
// Arcsine in radians by the arctangent, for -1 < x < 1.
inline double fn_asin(double x) {
  return std::atan(x / std::sqrt(1 - x * x));
}
inline double fn_round2(double x) {
  return INT(x * 100 + 0.5) / 100;
}

// 0.05 held in single precision: the guard on the minutes of the second form of
// fn_dec_to_dms, which counts a fraction a hair below a whole minute as that minute.
inline constexpr double kDmsMinuteGuard = 0.05000000074505806;

// Decimal degrees to packed D.MMSS; the seconds keep their fraction as further decimals. The
// whole minutes are INT(f × 60 + minute_guard); they are not carried into the degrees.
inline double fn_dec_to_dms(double x, double minute_guard) {
  double f = x - INT(x);
  return INT(x) + f * 0.36 + INT(f * kMinutesPerDegree + minute_guard) * 0.004;
}
inline double fn_dec_to_dms(double x) {
  return fn_dec_to_dms(x, 0);
}
// The same rounded to four decimals, on the packed number (seconds of 59.5 and more give 60).
inline double fn_dec_to_dms_r(double x) {
  return INT(fn_dec_to_dms(x) * 10000 + 0.5) / 10000;
}
// Packed D.MMSS to decimal degrees; a minute or second field of 60 or more is taken as it is.
inline double fn_dms_to_dec(double x) {
  double f = x - INT(x);
  double m = INT(f * 100 + 0.05) * 0.01;
  return INT(x) + (f * 2.5 - m) * 10 / 9;
}
// Decimal degrees to packed D.MM, minutes keeping their fraction.
inline double fn_dec_to_dm(double x) {
  return INT(x) + (x - INT(x)) * 0.6;
}
inline double fn_dec_to_dm_r(double x) {
  return INT(fn_dec_to_dm(x) * 10000 + 0.5) / 10000;
}

}  // namespace kiro
