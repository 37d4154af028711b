// RARUV's three methods for the apparent geocentric longitude and latitude of the Sun: the
// suite's own low-precision ephemeris, Q_79's theory of the Sun, and the Earth's orbital
// elements as polynomials with a Kepler solution and perturbation terms.
#pragma once

#include "programs/ephemeris_tests/orbit_constants.h"

namespace kiro::ephemeris_tests {

// The event as the methods take it.
struct SunInstant {
  double jd0 = 0;      // 0h UT
  double ut = 0;       // hours
  double delta_t = 0;  // seconds
  double etfrac = 0;   // UT / 24 + ΔT / 86400
  double dpsi = 0;     // nutation in longitude of the epoch set-up, degrees
};

struct SunRow {
  double longitude = 0, latitude = 0;  // degrees
  double ra = 0, de = 0;               // degrees
};

// Row 1: longitude and latitude.
SunRow sun_method_standard(const SunInstant& at);

// Row 2 with its right ascension and declination by the theory's true obliquity; also the
// Moon's mean longitude L' (degrees) of the same instant, which method 3 reads.
struct TheoryRow {
  SunRow row;
  double moon_mean_longitude = 0;
};
TheoryRow sun_method_theory(const OrbitConstants& k, const SunInstant& at);

// Row 3: longitude (not reduced after the perturbations) and latitude.
SunRow sun_method_elements(const OrbitConstants& k, const SunInstant& at,
                           double moon_mean_longitude);

// The polar form of (x, y): the angle in [0, 2 PI) with a y of exactly 0 taken as 1.7e-9.
struct Polar2 {
  double theta = 0, rho = 0;
};
Polar2 xy_to_polar(const OrbitConstants& k, double x, double y);

// The perturbations of method 3, degrees, at T centuries from 1900 January 0.5.
double sun_elements_perturbations(const OrbitConstants& k, double T, double moon_mean_longitude);

}  // namespace kiro::ephemeris_tests
