#include "programs/ephemeris_tests/moon_theory.h"

#include <cstdint>
#include <span>

#include "engine/chart_state.h"
#include "engine/units.h"
#include "programs/ephemeris_tests/orbit_position.h"

namespace kiro::ephemeris_tests {
namespace {

// The mean arguments: value in revolutions at JD 2451545.0 and rate in revolutions a day.
struct MeanArgument {
  double value, rate;
};
enum MoonArgument {
  kSunLongitude,
  kSunAnomaly,
  kMoonAnomaly,
  kMoonLatitude,
  kMoonLongitude,
  kVenusLongitude
};
constexpr MeanArgument kMeanArguments[] = {
    {0.779072, 0.00273790931},  // Sun's mean longitude
    {0.993126, 0.0027377785},   // Sun's mean anomaly l'
    {0.374897, 0.03629164709},  // Moon's mean anomaly l
    {0.259091, 0.0367481952},   // Moon's argument of latitude F
    {0.606434, 0.03660110129},  // Moon's mean longitude L
    {0.505498, 0.00445046867},  // Venus' mean longitude
};

// amplitude × sin(l·l + lp·l' + F·F + D·D), seconds of arc; amplitudes in single precision.
struct Term {
  float amplitude;
  std::int8_t l, lp, F, D;
};

// The terms of this file are principal periodic terms of Brown's lunar theory, not fitted.
// Longitude, group 1.
constexpr Term kLongitude1[] = {
    {22639.55f, 1, 0, 0, 0},   {-4586.465f, 1, 0, 0, -2}, {2369.912f, 0, 0, 0, 2},
    {769.016f, 2, 0, 0, 0},    {-668.147f, 0, 1, 0, 0},   {-411.608f, 0, 0, 2, 0},
    {-211.6562f, 2, 0, 0, -2}, {-205.962f, 1, 1, 0, -2},  {191.953f, 1, 0, 0, 2},
    {-165.145f, 0, 1, 0, -2},  {147.687f, 1, -1, 0, 0},   {-125.154f, 0, 0, 0, 1},
    {-109.673f, 1, 1, 0, 0},   {-55.173f, 0, 0, 2, -2},   {-45.1f, 1, 0, 2, 0},
    {39.532f, 1, 0, -2, 0},    {-38.43f, 1, 0, 0, -4},    {36.124f, 3, 0, 0, 0},
    {-30.773f, 2, 0, 0, -4},   {28.475f, 1, -1, 0, -2},   {-24.42f, 0, 1, 0, 2},
};
// Longitude, group 2.
constexpr Term kLongitude2[] = {
    {18.609f, 1, 0, 0, -1}, {18.023f, 0, 1, 0, 1},  {14.577f, 1, -1, 0, 2},
    {14.387f, 2, 0, 0, 2},  {13.902f, 0, 0, 0, 4},  {-13.194f, 3, 0, 0, -2},
    {9.703f, 2, -1, 0, 0},  {9.367f, 1, 0, -2, -2}, {-8.63f, 2, 1, 0, -2},
    {-8.466f, 1, 0, 0, 1},  {8.05f, 0, -2, 0, 2},   {-7.649f, 2, 1, 0, 0},
    {-7.412f, 0, 2, 0, 0},  {-7.371f, 1, 2, 0, -2}, {-6.383f, 1, 0, -2, 2},
    {-5.741f, 0, 0, 2, 2},  {-4.391f, 1, 1, 0, -4}, {-3.996f, 2, 0, 2, 0},
    {3.215f, 1, 0, 0, -3},  {-2.921f, 1, 1, 0, 2},  {-2.74f, 2, 1, 0, -4},
    {2.568f, 1, -2, 0, 0},  {2.521f, 1, -2, 0, -2}, {-2.487f, 2, -1, 0, -2},
    {2.146f, 0, -1, -2, 2}, {1.978f, 1, 0, 0, 4},   {1.934f, 4, 0, 0, 0},
    {1.871f, 0, -1, 0, 4},  {1.75f, 2, 0, 0, -1},
};
// Longitude, group 3.
constexpr Term kLongitude3[] = {
    {1.44f, 0, 1, -2, 2},   {-1.298f, 2, 0, -2, 0},  {1.264f, 1, 1, 0, 1},   {1.224f, 2, 0, 0, -3},
    {1.188f, -3, 0, 0, 4},  {1.177f, 2, -1, 0, 2},   {-1.163f, 1, 2, 0, 0},  {1.076f, -1, 1, 0, 1},
    {1.058f, 3, 0, 0, 2},   {-0.953f, 1, 0, 2, -2},  {-0.874f, 0, 1, 0, -1}, {0.812f, 1, 0, -2, -4},
    {0.758f, 0, 0, -2, 4},  {-0.734f, 1, -1, 0, -4}, {0.702f, 2, -2, 0, 0},  {0.655f, 1, 1, -2, 0},
    {-0.627f, 0, 1, 2, 0},  {0.603f, 3, 0, 0, -4},   {-0.574f, 2, 0, 0, 1},  {-0.561f, 1, 1, 0, -1},
    {0.538f, 2, 0, -2, -2},
};
// Latitude, group 5.
constexpr Term kLatitude5[] = {
    {18461, 0, 0, 1, 0},  {1010, 1, 0, 1, 0},  {1000, 1, 0, -1, 0}, {-624, 0, 0, 1, -2},
    {-199, 1, 0, -1, -2}, {-167, 1, 0, 1, -2}, {117, 0, 0, 1, 2},   {62, 2, 0, 1, 0},
    {33, 1, 0, -1, 2},    {32, 2, 0, -1, 0},   {-30, 0, 1, 1, -2},
};
// Latitude, group 6. Its two terms of 5" are 5 sin(F − y) and −5 sin(y + F + l'); y, which the
// theory leaves open, is taken as the Sun's mean anomaly l' in both: 5 sin(F − l') and
// −5 sin(F + 2l').
constexpr Term kLatitude6[] = {
    {-16, 2, 0, 1, -2}, {15, 1, 0, 1, 2},  {12, 0, -1, 1, -2}, {-9, 1, 1, -1, -2}, {8, 0, -1, 1, 2},
    {-7, 1, 1, 1, -2},  {7, 1, -1, 1, 0},  {-7, 1, 0, 1, -4},  {-6, 0, 1, 1, 0},   {-6, 0, 0, 3, 0},
    {6, 1, -1, -1, 0},  {-5, 0, 0, 1, 1},  {-5, 0, 2, 1, 0},   {-5, 1, 1, -1, 0},  {5, 0, -1, 1, 0},
    {-5, 0, 0, -1, 1},  {4, 3, 0, 1, 0},   {4, 0, 0, -1, 4},   {-3, 1, 0, -1, -4}, {3, 1, 0, -3, 0},
    {2, 1, -1, -1, 2},  {2, 2, 0, -1, -2}, {2, 3, 0, -1, 0},   {-2, 2, 0, -1, -4}, {2, 0, 0, -3, 2},
};
// Group 7: −8 sin(F + Ω).
constexpr double kNodeTerm = -8;
// Group 4, Venus: (−11 + 4T) sin V + (9 + 4T) cos V, V = 16 L☉ − 18 L♀ + l.
constexpr double kVenusSin = -11, kVenusCos = 9, kVenusRate = 4;
constexpr int kVenusSunFactor = 16, kVenusFactor = -18;

struct Angles {
  double l, lp, F, D;
};

double sum_terms(const OrbitConstants& k, std::span<const Term> terms, const Angles& a) {
  double sum = 0;
  for (const Term& t : terms)
    sum += t.amplitude * fn_sin_deg(k, t.l * a.l + t.lp * a.lp + t.F * a.F + t.D * a.D);
  return sum;
}

}  // namespace

MoonPosition moon_position(const OrbitConstants& k, double t, double T) {
  // The six arguments, the elongation and the node, each revolutions to radians to degrees.
  double arg[8];
  for (int i = 0; i < 6; ++i) arg[i] = kMeanArguments[i].value + kMeanArguments[i].rate * t;
  arg[6] = arg[kMoonLongitude] - arg[kSunLongitude];
  arg[7] = arg[kMoonLongitude] - arg[kMoonLatitude];
  for (double& x : arg) x = fn_rev_to_rad(k, x) / k.DEG;
  const Angles a{arg[kMoonAnomaly], arg[kSunAnomaly], arg[kMoonLatitude], arg[6]};
  const double V =
      (kVenusSunFactor * arg[kSunLongitude] + kVenusFactor * arg[kVenusLongitude] + a.l) * k.DEG;

  double longitude = sum_terms(k, kLongitude1, a) + sum_terms(k, kLongitude2, a) +
                     sum_terms(k, kLongitude3, a) + (kVenusSin + kVenusRate * T) * std::sin(V) +
                     (kVenusCos + kVenusRate * T) * std::cos(V);
  double latitude = sum_terms(k, kLatitude5, a) + sum_terms(k, kLatitude6, a) +
                    kNodeTerm * fn_sin_deg(k, a.F + arg[7]);
  return {fn_norm_deg(longitude / kSecondsPerDegree + arg[kMoonLongitude]),
          latitude / kSecondsPerDegree};
}

void moon_theory(Q79Ephemeris& q) {
  MoonPosition m = moon_position(q.k, q.time.t, q.time.T);
  store_body_position(q, kiro::kPointMoon, m.longitude, m.latitude);
}

}  // namespace kiro::ephemeris_tests
