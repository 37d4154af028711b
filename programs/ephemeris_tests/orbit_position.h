// The orbit and position routines that every body of Q_79 passes through: the Kepler solution
// of the inner planets, their heliocentric vector and velocity, the geocentric step with light
// time, aberration and nutation, and the storing of longitude, latitude, right ascension and
// declination.
#pragma once

#include "programs/ephemeris_tests/q79_ephemeris.h"

namespace kiro::ephemeris_tests {

struct Spherical {
  double longitude = 0;  // degrees, [0, 360)
  double latitude = 0;   // degrees
  double rho2 = 0;       // X² + Y²
  double rho = 0;
  double delta2 = 0;  // X² + Y² + Z²
  double delta = 0;
};

// The angle of (X, Y) from +X towards +Y, [0°, 360°) (90° or 270° for X = 0 by the sign of Y;
// 180° on the negative X axis), and the latitude of Z over the projected distance.
Spherical rect_to_spherical(const OrbitConstants& k, double X, double Y, double Z);

// Right ascension (as the longitude) and declination (as the latitude) of λ, β (degrees) by
// an obliquity given by its cosine and sine.
Spherical ecliptic_to_equatorial(const OrbitConstants& k, double lambda, double beta,
                                 double cos_eps, double sin_eps);

// Right ascension and declination of λ, β (degrees) by the true obliquity; stores the four
// values of body b.
void store_body_position(Q79Ephemeris& q, int b, double lambda, double beta);

// The geocentric vector of a heliocentric position and velocity (zero for the Sun) by the
// Sun's vector, light time and aberration from the relative velocity, and the nutation in
// longitude; stores body b.
void geocentric_apparent(Q79Ephemeris& q, int b, const Vector3& position, const Vector3& velocity);

// E in five fixed steps, r and u (from the true anomaly) of body b's elements into the work
// values.
void solve_kepler_orbit(Q79Ephemeris& q, int b);

// From u and r' of the work values and body b's elements: the heliocentric position and the
// velocity of the unperturbed orbit.
void heliocentric_vector(Q79Ephemeris& q, int b);

}  // namespace kiro::ephemeris_tests
