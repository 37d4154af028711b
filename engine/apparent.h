// From the vectors of one sample to the positions a chart shows: the geocentric vector,
// longitude, latitude and distance of each body per sample, then, after both samples, the
// daily motion, the light-time correction and the nutation in longitude.
#pragma once

#include "engine/chart_state.h"
#include "engine/ephemeris_tables.h"

namespace kiro {

struct Polar {
  double longitude;  // degrees, [0, 360)
  double latitude;   // degrees
  double distance;   // the unit of the input
  double alpha;      // the polar angle in radians, [0, 2 PI)
};

// The angle of the point (x, y) from the +x axis towards +y, radians in [0, 2 PI); PI on the
// negative x axis.
double polar_angle(double x, double y);

// Rectangular (x, y, z) to polar, with the angle of (x, y) from +x towards +y. A vector with
// x = y = 0 gives latitude ±90 by the arctangent of an infinite ratio.
Polar rect_to_polar(double x, double y, double z);

// The direction of longitude `lon` and latitude `lat` (degrees) turned about the x axis (the
// equinox) by the angle whose cosine and sine are given, as rect_to_polar gives it: the
// ecliptic to right ascension and declination by the obliquity ε, and back by −ε.
Polar rotate_about_equinox(double lon, double lat, double cos_angle, double sin_angle);

// For the current sample: GEO (the planets' heliocentric vectors plus the geocentric Sun), POL
// and DIST of bodies 1 to body_count.
void geocentric_positions(Ephemeris& eph);

// The nutation in longitude in degrees at T, from the arguments Lm, Ls and Om of the last sample.
double nutation_in_longitude(const FundamentalArgs& args, double T);

// After sample 1: Δψ, the daily motion VEL and the light-time positions APP of bodies 1 to
// body_count.
void light_time_positions(Ephemeris& eph);

// light_time_positions, then LON = APP + Δψ and LAT = APP of bodies 1 to body_count into
// chart k; no reduction to [0, 360).
void apparent_positions(Ephemeris& eph, PositionTable& positions, int k);

}  // namespace kiro
