// The constants of the two ephemeris test programs and their small angle functions. The
// programs set the constants at every start; the outer planets replace PI, DEG and ARCSEC by
// their single-precision values for the rest of a computation, so the functions take the
// constants in force rather than the engine's fixed ones.
#pragma once

#include <cmath>

namespace kiro::ephemeris_tests {

// A constant the programs held in single precision, as the double it widens to.
constexpr double single(double x) {
  return static_cast<float>(x);
}

// 4 ATN(1) in single precision: the PI of the outer planets, a constant other than the suite's
// 13-digit PI that the programs start with.
inline constexpr double kSinglePrecisionPi = 3.1415927410125732;

struct OrbitConstants {
  double PI = 0;
  double DEG = 0;           // radians per degree
  double ARCSEC = 0;        // radians per second of arc
  double GAUSS_K = 0;       // Gaussian gravitational constant, AU and days
  double LIGHT_FACTOR = 0;  // 173.142 AU a day (single precision) times DEG
};

// The values of every program start.
OrbitConstants init_orbit_constants();

// INT(x): the floor.
inline double INT(double x) {
  return std::floor(x);
}
// x - INT(x).
inline double fn_frac(double x) {
  return x - INT(x);
}
// Revolutions to degrees in [0, 360).
inline double fn_rev_to_deg(double x) {
  return fn_frac(x) * 360;
}
// Revolutions to radians in [0, 2 PI).
inline double fn_rev_to_rad(const OrbitConstants& k, double x) {
  return fn_frac(x) * 2 * k.PI;
}
// Degrees reduced to [0, 360).
inline double fn_norm_deg(double x) {
  return x - INT(x / 360) * 360;
}
inline double fn_sin_deg(const OrbitConstants& k, double x) {
  return std::sin(x * k.PI / 180);
}
inline double fn_cos_deg(const OrbitConstants& k, double x) {
  return std::cos(x * k.PI / 180);
}

}  // namespace kiro::ephemeris_tests
