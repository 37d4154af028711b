// The constants of the two ephemeris test programs and the small angle functions that depend
// on them. The programs set the constants at every start; the outer planets replace PI, DEG and
// ARCSEC by their single-precision values for the rest of a computation, so these functions take
// the constants in force rather than the engine's fixed ones (INT and fn_norm_deg, which need no
// constant, are the engine's).
#pragma once

#include <cmath>

#include "engine/angles.h"
#include "engine/units.h"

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

// x - INT(x).
inline double fn_frac(double x) {
  return x - INT(x);
}
// Revolutions to degrees in [0, 360).
inline double fn_rev_to_deg(double x) {
  return fn_frac(x) * kFullTurn;
}
// Revolutions to radians in [0, 2 PI).
inline double fn_rev_to_rad(const OrbitConstants& k, double x) {
  return fn_frac(x) * 2 * k.PI;
}
inline double fn_sin_deg(const OrbitConstants& k, double x) {
  return std::sin(x * k.PI / kHalfTurn);
}
inline double fn_cos_deg(const OrbitConstants& k, double x) {
  return std::cos(x * k.PI / kHalfTurn);
}

}  // namespace kiro::ephemeris_tests
