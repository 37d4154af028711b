#include "programs/ephemeris_tests/sun_theory.h"

#include <cmath>
#include <cstdint>
#include <span>

#include "engine/chart_state.h"
#include "engine/units.h"
#include "programs/ephemeris_tests/orbit_position.h"

namespace kiro::ephemeris_tests {
namespace {

using namespace sun_arg;

// A mean argument in revolutions: c0 + c1 d + c2 d² + c3 d³.
struct Polynomial {
  double c0, c1, c2, c3;
};
constexpr Polynomial kMeanArguments[kCount] = {
    {0, 0, 0, 0},
    {0.7512060108, 0.036601101463356, -2.3598e-15, 1.077e-22},    // L'
    {0.77693521605, 0.002737909264963, 6.3044e-16, 0},            // L
    {0.9501920216, 0.004450362451095, 0, 0},                      // Venus
    {0.65931199845, 0.000230808970898, 0, 0},                     // Jupiter
    {0.814026875, 0.001455647068007, 0, 0},                       // Mars
    {0.73852641203, 9.2943729984e-05, 0, 0},                      // Saturn
    {0.27499653549, 0.002737803094025, 0, 0},                     // Earth
    {0.82251280093, 0.036291645684716, 1.913865e-14, 8.203e-22},  // l
    {0.9957662037, 0.002737778519279, -3.1233e-16, -1.9e-22},     // Sun's mean anomaly
    {0.03125246914, 0.036748195691688, -6.68609e-15, -1.9e-23},   // F
    {0.97427079475, 0.033863192198393, -2.99023e-15, 1.077e-22},  // D
};

// amplitude × cos(phase + g·g + x·x + l·l), degrees; the amplitude and the phase are held in
// single precision.
struct Term {
  float amplitude;
  float phase;
  std::int8_t g, x, l;
};

// A group of terms; x = a[minuend] - a[subtrahend] (a[0] = 0).
struct Group {
  int minuend, subtrahend;
  std::span<const Term> terms;
};

// Radius vector, units of 1e-9. The perturbation terms of this file are those of Newcomb's
// theory of the Sun (Tables of the Sun, 1895), not fitted.
constexpr Term kVenusRadius[] = {
    {5432, 180, 0, -1, 0},      {1575, 0.12f, 0, -2, 0},    {2046, 0.27f, 0, -3, 0},
    {2490, 167.75f, -1, -2, 0}, {1556, 167.96f, -1, -3, 0}, {210, 359.8f, 0, -4, 0},
    {1021, 140.85f, -2, -3, 0}, {152, 124.1f, -3, -5, 0},   {151, 137.4f, -2, -4, 0},
    {143, 349, -1, -4, 0},      {124, 33.4f, -2, -5, 0},    {111, 207.3f, -4, -6, 0},
    {98, 350.2f, -1, -1, 0},
};
constexpr Term kMarsRadius[] = {
    {345, 0.6f, 0, 1, 0},    {4736, -0.3f, 0, 2, 0},  {1600, 216.3f, -1, 2, 0},
    {550, 95.8f, -2, 4, 0},  {480, 227.7f, -1, 4, 0}, {400, 227.7f, -1, 3, 0},
    {190, 95.5f, -2, 5, 0},  {150, 214.9f, -1, 1, 0}, {130, 94.1f, -2, 3, 0},
    {110, 221.4f, -2, 6, 0},
};
constexpr Term kJupiterRadius[] = {
    {16273, 1.1f, 0, 1, 0},   {9270, 180.22f, 0, 2, 0}, {2530, 84.77f, -1, 1, 0},
    {1590, 202.6f, -1, 2, 0}, {540, 87.31f, -1, 3, 0},  {210, 263.6f, -2, 2, 0},
    {160, 90.4f, 0, 3, 0},    {130, 5.2f, -2, 3, 0},    {110, 272.1f, 1, 1, 0},
    {100, 181.6f, 1, 2, 0},
};
constexpr Term kSaturnRadius[] = {
    {988, 0.36f, 0, 1, 0},
    {310, 169.22f, -1, 1, 0},
    {120, 180.1f, 0, 2, 0},
};
// The Moon's group: x is the elongation D, l the Moon's mean anomaly.
constexpr Term kMoonRadius[] = {
    {30760, 0, 0, 1, 0}, {850, 0, 0, 1, 1},  {-3060, 0, 0, 1, -1},
    {-320, 0, 1, 1, 0},  {830, 0, -1, 1, 0},
};
constexpr Group kRadiusGroups[] = {
    {kEarth, kVenus, kVenusRadius},     {kEarth, kMars, kMarsRadius},
    {kEarth, kJupiter, kJupiterRadius}, {kEarth, kSaturn, kSaturnRadius},
    {kMoonElongation, 0, kMoonRadius},
};

// Longitude beyond the equation of the centre, units of 0.001".
constexpr Term kVenusLongitude[] = {
    {4858, 270, 0, -1, 0},      {5526, 90.12f, 0, -2, 0}, {2497, 257.75f, -1, -2, 0},
    {1559, 257.96f, -1, -3, 0}, {210, 89.8f, 0, -4, 0},   {1024, 230.85f, -2, -3, 0},
    {666, 90.41f, 0, -3, 0},    {154, 214.1f, -3, -5, 0}, {152, 227.4f, -2, -4, 0},
    {144, 79, -1, -4, 0},       {123, 123.4f, -2, -5, 0}, {112, 297.3f, -4, -6, 0},
};
constexpr Term kMarsLongitude[] = {
    {273, 90.6f, 0, 1, 0},    {2043, 89.76f, 0, 2, 0}, {1770, 306.27f, -1, 2, 0},
    {585, 185.82f, -2, 4, 0}, {500, 317.7f, -1, 4, 0}, {425, 317.7f, -1, 3, 0},
    {204, 185.5f, -2, 5, 0},  {161, 304.9f, -1, 1, 0}, {137, 184.1f, -2, 3, 0},
    {121, 311.4f, -2, 6, 0},  {105, 89.2f, 0, 3, 0},
};
constexpr Term kJupiterLongitude[] = {
    {7208, 91.09f, 0, 1, 0},  {2731, 270.25f, 0, 2, 0}, {2600, 174.77f, -1, 1, 0},
    {1610, 292.6f, -1, 2, 0}, {556, 177.31f, -1, 3, 0}, {214, 353.6f, -2, 2, 0},
    {169, 180.4f, 0, 3, 0},   {121, 95.2f, -2, 3, 0},
};
constexpr Term kSaturnLongitude[] = {
    {419, 90.34f, 0, 1, 0},
    {320, 259.22f, -1, 1, 0},
    {108, 270.1f, 0, 2, 0},
    {94, 182.6f, -1, 2, 0},
};
// Sine terms, as cosines of the argument plus 270°.
constexpr Term kMoonLongitudeTerms[] = {
    {6454, 270, 0, 1, 0},
    {177, 270, 0, 1, 1},
    {-424, 270, 0, 1, -1},
    {172, 270, -1, 1, 0},
};
constexpr Group kLongitudeGroups[] = {
    {kEarth, kVenus, kVenusLongitude},         {kEarth, kMars, kMarsLongitude},
    {kEarth, kJupiter, kJupiterLongitude},     {kEarth, kSaturn, kSaturnLongitude},
    {kMoonElongation, 0, kMoonLongitudeTerms},
};

double sum_groups(const OrbitConstants& k, std::span<const Group> groups, const double* a,
                  double g) {
  double sum = 0;
  for (const Group& group : groups) {
    const double x = a[group.minuend] - a[group.subtrahend];
    for (const Term& term : group.terms) {
      sum += term.amplitude *
             fn_cos_deg(k, term.phase + term.g * g + term.x * x + term.l * a[kMoonAnomaly]);
    }
  }
  return sum;
}

constexpr double kMilliSecondsPerDegree = 3600000;

// Nutation, seconds of arc.
constexpr double kNutNode = single(17.23), kNutNodeRate = single(0.02);
constexpr double kNutSun = single(1.27), kNutNode2 = single(0.21), kNutMoon = single(0.2);
constexpr double kNutObliquityNode = single(9.21), kNutObliquitySun = single(0.55);

// Mean obliquity, seconds of arc: 84428.28 is held as 84428.28125.
constexpr double kObliquity[4] = {single(84428.28), single(-46.845), single(-0.0059),
                                  single(0.00181)};

// Long-period terms of the mean anomaly: amplitude (with its rate), phase and rate in degrees.
struct LongPeriod {
  float amplitude, amplitude_rate, phase, rate;
};
constexpr LongPeriod kLongPeriod[] = {
    {6.4f, 0, 231.19f, 20.2f},
    {1.882f, -0.016f, 57.24f, 150.27f},
    {0.266f, 0, 31.8f, 119},
    {0.202f, 0, 315.6f, 893.3f},
};

// Radius vector: (constant + rates) and the coefficients of cos g, cos 2g, cos 3g with their
// rates in T and T², units of 1e-7 AU.
constexpr double kRadiusConstant = 10001403.3;
constexpr double kRadiusConstantRate = -7;
struct Harmonic {
  float c0, c1, c2;
};
constexpr Harmonic kRadiusHarmonics[3] = {
    {-167492.8f, 417.9f, 12.6f}, {-1402.7f, 7, 0}, {-17.6f, 0.1f, 0}};
constexpr double kRadiusUnitsPerAu = 1e7;
constexpr double kRadiusSumUnit = 1e9;
// Equation of the centre, 0.001": the coefficients of sin g, sin 2g, sin 3g.
constexpr Harmonic kCentre[3] = {{6910057, -17240, -52}, {72338, -361, 0}, {1054, -1, 0}};

// Eccentricity of the Sun's orbit.
constexpr double kEccentricity[3] = {single(0.01675104), single(-0.0000418), single(-0.000000126)};
// The mass factor 1.000003 (single precision) and the mean distance 1.00000023 AU.
constexpr double kMassFactor = single(1.000003);
constexpr double kMeanDistance = 1.00000023;
// Longitude of perigee, seconds of arc.
constexpr double kPerigee[4] = {1012395, single(6189.03), single(1.63), single(0.012)};

double polynomial(const double (&c)[4], double T) {
  return c[0] + (c[1] + (c[2] + c[3] * T) * T) * T;
}
double harmonic(const Harmonic& h, double T) {
  return h.c0 + (h.c1 + h.c2 * T) * T;
}

}  // namespace

SunTheory sun_theory_steps(const OrbitConstants& k, double d, double T) {
  SunTheory s;
  double* a = s.a;
  // The mean arguments, revolutions to degrees.
  for (int i = 1; i < kCount; ++i) {
    const Polynomial& p = kMeanArguments[i];
    a[i] = fn_rev_to_deg(p.c0 + (p.c1 + (p.c2 + p.c3 * d) * d) * d);
  }
  s.node = fn_norm_deg(a[kSunLongitude] - a[kMoonLatitude] + a[kMoonElongation]);

  // Nutation in longitude and in obliquity.
  s.dpsi = (-(kNutNode + kNutNodeRate * T) * fn_sin_deg(k, s.node) -
            kNutSun * fn_sin_deg(k, 2 * a[kSunLongitude]) + kNutNode2 * fn_sin_deg(k, 2 * s.node) -
            kNutMoon * fn_sin_deg(k, 2 * a[kMoonLongitude])) /
           kSecondsPerDegree;
  s.deps = (kNutObliquityNode * fn_cos_deg(k, s.node) +
            kNutObliquitySun * fn_cos_deg(k, 2 * a[kSunLongitude])) /
           kSecondsPerDegree;

  // Mean and true obliquity.
  s.eps0 = polynomial(kObliquity, T) * k.ARCSEC;
  s.eps = s.deps * k.DEG + s.eps0;

  // The mean anomaly with its long-period terms.
  double P = 0;
  for (const LongPeriod& lp : kLongPeriod) {
    P += (lp.amplitude + lp.amplitude_rate * T) * fn_sin_deg(k, lp.phase + lp.rate * T);
  }
  s.P = P / kSecondsPerDegree;
  s.g = a[kSunAnomaly] + s.P;
  const double g = s.g;

  // Radius vector with its perturbations.
  s.radius_sum = sum_groups(k, kRadiusGroups, a, g);
  double r = kRadiusConstant + kRadiusConstantRate * T;
  for (int n = 1; n <= 3; ++n) r += harmonic(kRadiusHarmonics[n - 1], T) * fn_cos_deg(k, n * g);
  s.R = (1 + s.radius_sum / kRadiusSumUnit) * r / kRadiusUnitsPerAu;

  // The equation of the centre and the perturbations in longitude.
  s.centre = 0;
  for (int n = 1; n <= 3; ++n) s.centre += harmonic(kCentre[n - 1], T) * fn_sin_deg(k, n * g);
  s.longitude_sum = s.centre + sum_groups(k, kLongitudeGroups, a, g);
  s.lambda = a[kSunLongitude] + s.P + s.longitude_sum / kMilliSecondsPerDegree;

  // Eccentric anomaly from the true anomaly.
  s.e = kEccentricity[0] + (kEccentricity[1] + kEccentricity[2] * T) * T;
  const double nu = (g + s.centre / kMilliSecondsPerDegree) * k.DEG;
  s.E = 2 * std::atan(std::tan(nu / 2) / std::sqrt((1 + s.e) / (1 - s.e)));

  // Velocity in the orbit plane.
  const double v =
      k.GAUSS_K * std::sqrt(kMassFactor) / (std::sqrt(kMeanDistance) * (1 - s.e * std::cos(s.E)));
  s.xdot = -v * std::sin(s.E);
  s.ydot = std::sqrt(1 - s.e * s.e) * v * std::cos(s.E);
  s.varpi = polynomial(kPerigee, T) * k.ARCSEC;
  return s;
}

void sun_theory(Q79Ephemeris& q) {
  const OrbitConstants& k = q.k;
  const SunTheory s = sun_theory_steps(k, q.time.d, q.time.T);
  SunResults& r = q.sun;
  r.dpsi = s.dpsi;
  r.eps0 = s.eps0;
  r.cos_eps0 = std::cos(s.eps0);
  r.sin_eps0 = std::sin(s.eps0);
  r.eps = s.eps;
  r.cos_eps = std::cos(s.eps);
  r.sin_eps = std::sin(s.eps);
  // The velocity turned from the perigee to the equinox; the vector along the longitude.
  const double cp = std::cos(s.varpi), sp = std::sin(s.varpi);
  r.Sdot = {s.xdot * cp - s.ydot * sp, s.xdot * sp + s.ydot * cp, 0};
  const double l = s.lambda * k.DEG;
  r.S = {s.R * std::cos(l), s.R * std::sin(l), 0};
  // The Sun itself: the geocentric step with no heliocentric vector.
  geocentric_apparent(q, kiro::kPointSun, Vector3{}, Vector3{});
}

}  // namespace kiro::ephemeris_tests
