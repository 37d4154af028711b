/*
 * Takes one body's longitude at two samples, uses the motion between them to step the second back
 * by the light time, and adds the nutation.
 */
#include "engine/moon_longitude.h"

#include <cmath>

#include "engine/angles.h"
#include "engine/apparent.h"
#include "engine/series_inner.h"
#include "engine/units.h"

namespace kiro {
namespace {

// A motion beyond this (degrees in 0.01 day) crossed 0/360 between the samples.
constexpr double kWrapStep = 330;

}  // namespace

double moon_longitude_at(Ephemeris& eph, double jd, const InstantForm& form) {
  BodyVectors& v = eph.vectors;
  const int b = form.body;
  for_each_sample(eph, sample_times(form.timing, jd, 0), form.argument_rows, [&](short n) {
    if (b == kPointMoon) {
      eph.moon_only = 1;
      series_moon_inner(eph);
    } else {
      series_sun(eph);
    }
    // The next sample overwrites XYZ, so GEO keeps a copy for each sample.
    for (int c = kX; c <= kZ; ++c) v.GEO[n][c][b] = v.XYZ[b][c];
    Polar p = rect_to_polar(v.XYZ[b][kX], v.XYZ[b][kY], v.XYZ[b][kZ]);
    v.DIST[b] = p.distance;
    v.POL[n][kLongitude][b] = p.longitude;
  });
  eph.dpsi = nutation_in_longitude(eph.args, eph.T);
  double d = v.POL[1][kLongitude][b] - v.POL[0][kLongitude][b];
  // Longitudes 359.95 and 0.08 give d = -359.87, which becomes 0.13; unreduced, it would spoil the
  // light-time term.
  if (std::fabs(d) > kWrapStep) d = d - SGN(d) * kFullTurn;
  return v.POL[1][kLongitude][b] - d * form.motion_scale * v.DIST[b] / form.light_divisor +
         eph.dpsi;
}

}  // namespace kiro
