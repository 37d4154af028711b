#include "engine/apparent.h"

#include <cmath>

#include "engine/angles.h"
#include "engine/units.h"

namespace kiro {
namespace {

// Light travels 173.142 AU a day; the constant is held in single precision.
constexpr double kAuPerLightDay = 173.14199829101562;
// The samples are 0.01 day apart: the difference times 100 is the motion per day.
constexpr double kSamplesPerDay = 100;
// A longitude motion beyond this (degrees a day) crossed 0/360 between the samples.
constexpr double kWrapMotion = 33000;
constexpr double kFullTurnPerDay = 36000;

// Nutation in longitude, seconds of arc.
constexpr double kNutationNode = -17.23;
constexpr double kNutationNodeRate = -0.02;  // per century
constexpr double kNutationSun = -1.27;       // of sin 2Ls
constexpr double kNutationNode2 = 0.21;      // of sin 2Om
constexpr double kNutationMoon = -0.2;       // of sin 2Lm

}  // namespace

double polar_angle(double x, double y) {
  // The arctangent of y / x, with the half-turns of the quadrant added.
  if (x == 0) return y < 0 ? PI / 2 + PI : PI / 2;
  if (y == 0) return x < 0 ? PI : 0;  // atan(-0) would not count as negative
  double alpha = std::atan(y / x);
  if (alpha < 0) alpha += PI;
  if (y < 0) alpha += PI;
  return alpha;
}

Polar rect_to_polar(double x, double y, double z) {
  double alpha = polar_angle(x, y);
  double rho2 = x * x + y * y;
  return {alpha / DEG, std::atan(z / std::sqrt(rho2)) / DEG, std::sqrt(z * z + rho2), alpha};
}

Polar rotate_about_equinox(double lon, double lat, double cos_angle, double sin_angle) {
  const double l = lon * DEG, b = lat * DEG;
  const double x = std::cos(l) * std::cos(b), y = std::sin(l) * std::cos(b), z = std::sin(b);
  return rect_to_polar(x, cos_angle * y - sin_angle * z, sin_angle * y + cos_angle * z);
}

void geocentric_positions(Ephemeris& eph) {
  BodyVectors& v = eph.vectors;
  const int s = eph.sample;
  for (int b = 1; b <= eph.body_count; ++b) {
    // The Sun's and the Moon's vectors are geocentric already.
    bool geocentric = b == kPointSun || b == kPointMoon;
    for (int c = kX; c <= kZ; ++c) {
      v.GEO[s][c][b] = geocentric ? v.XYZ[b][c] : v.XYZ[kPointSun][c] + v.XYZ[b][c];
    }
  }
  for (int b = 1; b <= eph.body_count; ++b) {
    Polar p = rect_to_polar(v.GEO[s][kX][b], v.GEO[s][kY][b], v.GEO[s][kZ][b]);
    v.POL[s][kLongitude][b] = p.longitude;
    v.POL[s][kLatitude][b] = p.latitude;
    v.DIST[b] = p.distance;
  }
}

double nutation_in_longitude(const FundamentalArgs& args, double T) {
  const double* a = args.argument;
  return ((kNutationNode + kNutationNodeRate * T) * std::sin(a[arg::Om]) +
          kNutationSun * std::sin(2 * a[arg::Ls]) + kNutationNode2 * std::sin(2 * a[arg::Om]) +
          kNutationMoon * std::sin(2 * a[arg::Lm])) /
         kSecondsPerDegree;
}

void light_time_positions(Ephemeris& eph) {
  BodyVectors& v = eph.vectors;
  eph.dpsi = nutation_in_longitude(eph.args, eph.T);
  for (int b = 1; b <= eph.body_count; ++b) {
    for (int c = kLongitude; c <= kLatitude; ++c) {
      v.VEL[c][b] = (v.POL[1][c][b] - v.POL[0][c][b]) * kSamplesPerDay;
    }
    // Only the longitude can wrap; a latitude motion is taken as it is.
    double& lon_motion = v.VEL[kLongitude][b];
    if (std::fabs(lon_motion) > kWrapMotion) lon_motion -= SGN(lon_motion) * kFullTurnPerDay;
    for (int c = kLongitude; c <= kLatitude; ++c) {
      v.APP[c][b] = v.POL[1][c][b] - v.DIST[b] * v.VEL[c][b] / kAuPerLightDay;
    }
  }
}

void apparent_positions(Ephemeris& eph, PositionTable& positions, int k) {
  light_time_positions(eph);
  const BodyVectors& v = eph.vectors;
  for (int b = 1; b <= eph.body_count; ++b) {
    positions.LON(k, b) = v.APP[kLongitude][b] + eph.dpsi;
    positions.LAT(k, b) = v.APP[kLatitude][b];
  }
}

}  // namespace kiro
