// The working state of one computation by Q_79's planetary theory: the constants in force,
// the time arguments of the event, what the Sun part leaves for the other bodies, the elements
// and work values of the body being computed, and the positions of the ten bodies. A new event
// starts from a fresh object.
#pragma once

#include <array>

#include "engine/chart_state.h"
#include "programs/ephemeris_tests/orbit_constants.h"

namespace kiro::ephemeris_tests {

struct Vector3 {
  double x = 0, y = 0, z = 0;
};

// Time arguments of an instant, ephemeris time.
struct TimeArgs {
  double d = 0;  // days from 1900 January 0.5 (JD 2415020.0)
  double T = 0;  // Julian centuries from the same epoch
  double t = 0;  // days from JD 2451545.0
};

// From JD0 (0h UT), UT in hours and ΔT in seconds.
TimeArgs time_args(double jd0, double ut, double delta_t);

// What the Sun part leaves for the other bodies and the screen.
struct SunResults {
  double dpsi = 0;                              // nutation in longitude, degrees
  double eps0 = 0, cos_eps0 = 0, sin_eps0 = 0;  // mean obliquity, radians
  double eps = 0, cos_eps = 0, sin_eps = 0;     // true obliquity, radians
  Vector3 S;     // geocentric Sun, AU, ecliptic and mean equinox of date
  Vector3 Sdot;  // its velocity, AU a day
};

// The mean orbital elements of one body.
struct OrbitElements {
  double M = 0;         // mean anomaly, degrees
  double e = 0;         // eccentricity
  double a = 0;         // semi-major axis, AU
  double varpi = 0;     // longitude of perihelion, radians
  double node = 0;      // longitude of the ascending node, radians
  double incl = 0;      // inclination, radians
  double inv_mass = 0;  // reciprocal of the planet's mass in solar masses
};

// The work values of the body in hand.
struct OrbitWork {
  double E = 0;       // eccentric anomaly, radians
  double r = 0;       // radius, AU
  double u = 0;       // argument of latitude, radians
  double r_pert = 0;  // perturbed radius, AU
  Vector3 position;   // heliocentric, AU
  Vector3 velocity;   // AU a day
};

struct Q79Ephemeris {
  OrbitConstants k;
  TimeArgs time;
  SunResults sun;
  std::array<OrbitElements, kiro::kBodyCount + 1> elements{};  // by body 1 to 10
  OrbitWork work;
  // LON, LAT, RA and DE of bodies 1 to 10 in chart 0, degrees.
  kiro::PositionTable positions;
};

}  // namespace kiro::ephemeris_tests
