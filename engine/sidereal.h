// The sidereal correction of the return searches: the general precession in longitude with
// the two largest nutation terms, as a polynomial offset of an instant. The lunar, tertiary
// lunar and solar return programs share it; only differences of two offsets are used.
#pragma once

namespace kiro {

// The correction added to every difference of two offsets, degrees: 1.388E-05 held in single
// precision.
inline constexpr double kSiderealCorrectionConstant = 1.387999964208575E-05;

// The offset of Julian day jd in degrees: 30 + (17.23" sin node + 1.27" sin 2L - T (5025.64" +
// 1.11" T) - 84038.27") / 3600, T in Julian centuries from JD 2415020. It falls by about 50.26"
// a year.
double sidereal_offset(double jd);

// The correction of an instant x for a chart born at `birth` (Julian days), degrees:
// sidereal_offset(birth) - sidereal_offset(x) + 1.388E-05. Positive for x after birth.
double sidereal_correction(double birth, double x);

}  // namespace kiro
