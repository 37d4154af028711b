// Q_79's Sun: Newcomb's theory of the Sun (mean elements of 1900 January 0.5, perturbations by
// Venus, Mars, Jupiter, Saturn and the Moon), which also gives what the other bodies need: the
// nutation, the mean and true obliquity and the geocentric vector of the Sun with its velocity.
#pragma once

#include "programs/ephemeris_tests/q79_ephemeris.h"

namespace kiro::ephemeris_tests {

// The mean arguments a1 to a11 (index 0 unused), degrees in [0, 360).
namespace sun_arg {
enum SunArgument {
  kMoonLongitude = 1,  // L'
  kSunLongitude,       // L
  kVenus,
  kJupiter,
  kMars,
  kSaturn,
  kEarth,
  kMoonAnomaly,  // l
  kSunAnomaly,
  kMoonLatitude,    // F
  kMoonElongation,  // D
  kCount
};
}  // namespace sun_arg

// Everything the theory's steps up to the Sun's orbital velocity produce.
struct SunTheory {
  double a[sun_arg::kCount] = {};  // degrees
  double node = 0;                 // Ω, degrees
  double dpsi = 0, deps = 0;       // nutation, degrees
  double eps0 = 0, eps = 0;        // mean and true obliquity, radians
  double P = 0;                    // long-period terms, degrees
  double g = 0;                    // mean anomaly with P, degrees
  double radius_sum = 0;           // S_r, units of 1e-9
  double R = 0;                    // radius vector, AU
  double centre = 0;               // equation of the centre, 0.001"
  double longitude_sum = 0;        // S_λ with the equation of the centre, 0.001"
  double lambda = 0;               // true geometric longitude, degrees
  double e = 0;                    // eccentricity
  double E = 0;                    // eccentric anomaly, radians
  double xdot = 0, ydot = 0;       // velocity in the orbit plane, AU a day
  double varpi = 0;                // longitude of perigee, radians
};

// The steps from the mean arguments to the orbital velocity at d days from 1900 January 0.5
// (T = d / 36525).
SunTheory sun_theory_steps(const OrbitConstants& k, double d, double T);

// The Sun of the event: the results for the other bodies, then the apparent place as body 1.
void sun_theory(Q79Ephemeris& q);

}  // namespace kiro::ephemeris_tests
