/*
 * Computes the Sun's longitude and latitude in three independent ways from the same SunInstant.
 * The first runs the engine's series for two close instants and applies light time, the second
 * corrects the result of the Sun theory for aberration and nutation, and the third solves the
 * Earth's orbit from mean elements, turns it around to the Sun and adds periodic perturbations.
 * The second also hands out the Moon's mean longitude, which the third needs. Angles are held in
 * degrees in the results and in radians inside the orbit geometry.
 */
#include "programs/ephemeris_tests/sun_methods.h"

#include <cmath>
#include <cstdint>
#include <span>

#include "engine/apparent.h"
#include "engine/ephemeris_tables.h"
#include "engine/series_inner.h"
#include "engine/units.h"
#include "programs/ephemeris_tests/orbit_position.h"
#include "programs/ephemeris_tests/q79_ephemeris.h"
#include "programs/ephemeris_tests/sun_theory.h"

namespace kiro::ephemeris_tests {
namespace {

constexpr double kJ2000Offset = 2451545.02;  // sample 0 stands 0.02 day before the first step
constexpr double kSampleStep = 0.01;         // days
constexpr double kLightAuPerDay = single(173.142);

// The Earth's elements as (a0 + a1 T + a2 T²) × DEG, in the order the block is read.
struct ElementPolynomial {
  double a0, a1, a2;
};
constexpr ElementPolynomial kMeanAnomaly = {358.4758445, 35999.04975, -0.000150278};
// A pure number rather than an angle, but it goes through the same reader, which multiplies by
// DEG; the caller has to divide that factor out again.
constexpr ElementPolynomial kEccentricity = {0.01675104, -0.0000418, -0.000000126};
constexpr double kSemiMajorAxis = 1.00000023;
constexpr ElementPolynomial kPerihelion = {101.220833, 1.719175, 0.000452778};
// Node and inclination are zero because the Earth's own orbit defines the ecliptic. They still
// pass through the general rotation.
constexpr ElementPolynomial kNode = {0, 0, 0};
constexpr ElementPolynomial kInclination = {0, 0, 0};
constexpr int kKeplerSteps = 5;
// A zero y is replaced so that the arctangent keeps the sign of x.
constexpr double kZeroY = single(0.0000000017);
// A latitude angle beyond this (radians) is one just below a full turn.
constexpr double kLatitudeWrap = single(0.35);

double read_element_polynomial(const OrbitConstants& k, const ElementPolynomial& p, double T) {
  return (p.a0 + p.a1 * T + p.a2 * T * T) * k.DEG;
}

struct XY {
  double x, y;
};
XY polar_to_xy(double theta, double rho) {
  return {rho * std::cos(theta), rho * std::sin(theta)};
}

// From the orbit plane to the ecliptic: by the perihelion, the inclination and the node.
Vector3 rotate_orbit_plane(const OrbitConstants& k, double x, double y, double varpi, double node,
                           double incl) {
  // Three plane rotations in turn, each done by adding an angle in polar form. The first turns (x,
  // y) by the perihelion; the second tilts the pair (y, z), with z still 0, by the inclination;
  // the third turns x and the tilted y by the node. In yz, therefore, x holds the new y and y
  // holds the new z. Velocities go through the same steps as positions, since the rotation is
  // linear.
  Polar2 p = xy_to_polar(k, x, y);
  const XY in_plane = polar_to_xy(p.theta + varpi, p.rho);
  p = xy_to_polar(k, in_plane.y, 0);
  const XY yz = polar_to_xy(p.theta + incl, p.rho);
  p = xy_to_polar(k, in_plane.x, yz.x);
  double theta = p.theta + node;
  if (theta < 0) theta += 2 * k.PI;
  const XY out = polar_to_xy(theta, p.rho);
  return {out.x, out.y, yz.y};
}

// The arguments of the perturbations, degrees: c0 + c1 T + c2 T².
struct Argument {
  double c0, c1, c2;
};
// Angles in degrees with rates per century. They grow to many turns, so argument() reduces them
// before use.
constexpr Argument kM3 = {358.4758444, 35999.04975, -0.00015};
constexpr Argument kD = {350.7374861, 445267.114166, -0.0014136111};
constexpr Argument kV = {63.07037, 22518.442986, 0};
constexpr Argument kR = {165.94905, 16859.069667, 0};
constexpr Argument kJ = {221.64742, 32964.466939, 0};
constexpr Argument kS = {193.1323, 34777.259042, 0};

// Long-period terms: (amplitude + rate T) sin(phase + speed T), seconds of arc.
struct LongPeriod {
  double amplitude, rate, phase, speed;
};
constexpr LongPeriod kLongPeriod[] = {{6.4, 0, 231.19, 20.2},
                                      {1.882, -0.016, 57.24, 150.27},
                                      {0.266, 0, 31.8, 119},
                                      {0.202, 0, 315.6, 893.3}};

// amplitude × cos(planet·P + anomaly·M3 + phase), seconds of arc.
struct Term {
  double amplitude;
  std::int8_t planet, anomaly;
  double phase;
};
// The two integers are the multiples of the planet's argument and of M3: {2.497, 2, -1, 257.75}
// contributes 2.497 cos(2P - M3 + 257.75).
constexpr Term kVenus[] = {
    {4.838, 1, 0, 90},     {5.526, 2, 0, 90.12},  {2.497, 2, -1, 257.75}, {1.559, 3, -1, 77.96},
    {0.21, 4, 0, 89.8},    {1.024, 3, -2, 50.85}, {0.666, 3, 0, 270.41},  {0.154, 5, -3, 34.1},
    {0.152, 4, -2, 227.4}, {0.144, 4, -1, 79},
};
constexpr Term kMars[] = {
    {2.043, 2, 0, 89.76}, {1.77, 2, -1, 306.27}, {0.585, 4, -2, 185.82},
    {0.5, 4, -1, 317.7},  {0.425, 3, -1, 317.7}, {0.204, 5, -2, 185.5},
};
constexpr Term kJupiter[] = {
    {7.208, 1, 0, 91.09}, {2.731, 2, 0, 270.25},  {2.6, 1, -1, 174.77},
    {1.61, 2, -1, 292.6}, {0.556, 3, -1, 177.31},
};
constexpr Term kSaturn[] = {{0.419, 1, 0, 90.34}, {0.32, 1, -1, 259.22}};
// The Moon: 6.454 sin D + 0.424 sin(D − L').
constexpr double kMoonD = 6.454, kMoonDL = 0.424;

double argument(const Argument& a, double T) {
  return fn_norm_deg(a.c0 + a.c1 * T + a.c2 * T * T);
}

double sum_terms(const OrbitConstants& k, std::span<const Term> terms, double P, double M3) {
  double sum = 0;
  for (const Term& t : terms)
    sum += t.amplitude * fn_cos_deg(k, t.planet * P + t.anomaly * M3 + t.phase);
  return sum;
}

}  // namespace

// atan alone covers half a turn, so the quadrant is rebuilt in two steps: a negative result gets
// PI, and a negative y gets another PI. For (1, -1) that runs -45, 135, 315 degrees. With x = 0
// the angle starts at 90 degrees and becomes 270 for a negative y, which also avoids the division
// by zero; the point (0, 0) gives 90 degrees and radius 0.
Polar2 xy_to_polar(const OrbitConstants& k, double x, double y) {
  double theta = k.PI / 2;
  if (x != 0) {
    if (y == 0) y = kZeroY;
    theta = std::atan(y / x);
    if (theta < 0) theta += k.PI;
  }
  if (y < 0) theta += k.PI;
  return {theta, std::sqrt(x * x + y * y)};
}

SunRow sun_method_standard(const SunInstant& at) {
  kiro::Ephemeris e;
  kiro::read_fundamental_args(e.args);
  // The offset and the steps combine so that sample 1 falls on the event itself and sample 0 lies
  // 0.01 day earlier.
  const double t0 = at.jd0 + at.etfrac - kJ2000Offset;
  for (short s = 0; s <= 1; ++s) {
    e.sample = s;
    e.t = t0 + kSampleStep * (s + 1);
    // The engine counts t in days from JD 2451545.0 but T in centuries from 1900, and the two
    // epochs are exactly 36525 days apart, hence the + 1.
    e.T = e.t / kDaysPerCentury + 1;
    kiro::set_arguments(e.args, e.t, kiro::kArgumentRows);
    kiro::series_sun(e);
    e.body_count = 1;
    kiro::geocentric_positions(e);
  }
  // Runs after the loop because both samples must be in place by then.
  kiro::light_time_positions(e);
  SunRow row;
  // Nutation is added here, without a reduction to one turn afterwards. Right ascension and
  // declination stay 0 for the caller to fill.
  row.longitude = e.vectors.APP[kiro::kLongitude][kiro::kPointSun] + e.dpsi;
  row.latitude = e.vectors.APP[kiro::kLatitude][kiro::kPointSun];
  return row;
}

TheoryRow sun_method_theory(const OrbitConstants& k, const SunInstant& at) {
  const TimeArgs time = time_args(at.jd0, at.ut, at.delta_t);
  const SunTheory s = sun_theory_steps(k, time.d, time.T);
  // The aberration: the transverse velocity over the speed of light.
  const double lambda = s.lambda * k.DEG;
  // The result is in degrees, as it is subtracted from the theory's longitude, which is also in
  // degrees; the radian copy of lambda serves the sine and cosine alone.
  const double A =
      (std::cos(s.varpi - lambda) * s.ydot + std::sin(s.varpi - lambda) * s.xdot) / k.LIGHT_FACTOR;
  TheoryRow r;
  r.row.longitude = fn_norm_deg(s.lambda - A + s.dpsi);
  // This method places the Sun exactly on the ecliptic, so the conversion to the equator also
  // takes latitude 0.
  r.row.latitude = 0;
  const Spherical eq =
      ecliptic_to_equatorial(k, r.row.longitude, 0, std::cos(s.eps), std::sin(s.eps));
  r.row.ra = eq.longitude;
  r.row.de = eq.latitude;
  r.moon_mean_longitude = s.a[sun_arg::kMoonLongitude];
  return r;
}

double sun_elements_perturbations(const OrbitConstants& k, double T, double moon_mean_longitude) {
  double long_period = 0;
  for (const LongPeriod& lp : kLongPeriod) {
    long_period += (lp.amplitude + lp.rate * T) * fn_sin_deg(k, lp.phase + lp.speed * T);
  }
  // The long-period sum acts twice: here, in degrees, it shifts the anomaly used by the planetary
  // terms, and below, in seconds of arc, it enters the total itself.
  const double M3 = argument(kM3, T) + long_period / kSecondsPerDegree;
  const double D = argument(kD, T);
  const double sum = long_period + sum_terms(k, kVenus, argument(kV, T), M3) +
                     sum_terms(k, kMars, argument(kR, T), M3) +
                     sum_terms(k, kJupiter, argument(kJ, T), M3) +
                     sum_terms(k, kSaturn, argument(kS, T), M3) + kMoonD * fn_sin_deg(k, D) +
                     kMoonDL * fn_sin_deg(k, D - moon_mean_longitude);
  return sum / kSecondsPerDegree;
}

SunRow sun_method_elements(const OrbitConstants& k, const SunInstant& at,
                           double moon_mean_longitude) {
  const double T = time_args(at.jd0, at.ut, at.delta_t).T;
  double M = read_element_polynomial(k, kMeanAnomaly, T);
  // Drops whole turns, so that the iteration works on an angle of ordinary size even for distant
  // dates.
  M = M - INT(M / (2 * k.PI)) * 2 * k.PI;
  const double e = read_element_polynomial(k, kEccentricity, T) / k.DEG;
  // Kepler's equation by five plain iterations.
  double E = M;
  // Each pass shrinks the error by at least a factor of about e. With e near 0.0168 and a starting
  // error no larger than e, five passes leave roughly 2e-11 radian; a markedly larger eccentricity
  // would need more.
  for (int i = 0; i < kKeplerSteps; ++i) E = M + e * std::sin(E);
  const double a = kSemiMajorAxis;
  // The rate of the eccentric anomaly in radians a day, which turns the derivatives of the orbit
  // coordinates below into velocities in AU a day.
  const double n = k.GAUSS_K / ((1 - e * std::cos(E)) * std::sqrt(a) * a);
  const double b = std::sqrt(1 - e * e);
  const double varpi = read_element_polynomial(k, kPerihelion, T);
  const double node = read_element_polynomial(k, kNode, T);
  const double incl = read_element_polynomial(k, kInclination, T);
  // The Earth's heliocentric velocity and position.
  const Vector3 v =
      rotate_orbit_plane(k, -a * std::sin(E) * n, b * std::cos(E) * a * n, varpi, node, incl);
  const Vector3 p =
      rotate_orbit_plane(k, (std::cos(E) - e) * a, std::sin(E) * b * a, varpi, node, incl);
  // Light time, degrees.
  const double rho2 = p.x * p.x + p.y * p.y;
  // Light time in days multiplied by the Earth's angular speed about the Sun. At 1 AU that is 1 /
  // 173.142 = 0.00578 day times about 0.986 degrees a day, or some 0.0057 degrees.
  const double C =
      std::sqrt(rho2 + p.z * p.z) / (k.DEG * kLightAuPerDay) * (p.x * v.y - p.y * v.x) / rho2;
  // The geocentric Sun, opposite the Earth.
  const Polar2 xy = xy_to_polar(k, p.x, p.y);
  // Corrected first as the Earth's heliocentric longitude, then turned by 180 degrees to give the
  // direction of the Sun.
  double lambda = fn_norm_deg(xy.theta / k.DEG + at.dpsi - C);
  lambda = fn_norm_deg(lambda + 180);
  Polar2 z = xy_to_polar(k, xy.rho, p.z);
  // The polar angle is never negative, so a small angle below the plane arrives just under 2 PI:
  // -0.0001 comes as 6.28309 and is brought back here. As the radius in the plane is not negative,
  // true values lie close to 0 or to a full turn.
  if (z.theta > kLatitudeWrap) z.theta -= 2 * k.PI;
  SunRow row;
  row.longitude = lambda + sun_elements_perturbations(k, T, moon_mean_longitude);
  row.latitude = z.theta / k.DEG;
  return row;
}

}  // namespace kiro::ephemeris_tests
