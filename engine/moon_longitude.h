// The apparent geocentric longitude of one body at one instant with the samples, light time
// and nutation of a chart computation, but for that body alone: the Moon for the lunar return
// searches, the Sun for the solar return searches. No progress display, no chart entry.
#pragma once

#include "engine/chart_state.h"
#include "engine/ephemeris_tables.h"
#include "engine/ephemeris_time.h"

namespace kiro {

// How a search's form of the evaluation differs from the Moon's common one.
struct InstantForm {
  int body = kPointMoon;                  // kPointMoon, or kPointSun for the Sun alone
  int argument_rows = kMoonArgumentRows;  // the mean arguments the body's series reads
  SampleTiming timing;
  // Light time: λ1 - (d × motion_scale) × distance / light_divisor, d the motion between the
  // samples; the divisor is 1.73142 (AU per 0.01 day) or 173.142 (per day), both held in
  // single precision.
  double motion_scale = 1;
  double light_divisor = 1.7314200401306152;
};

// The longitude in degrees, not reduced to [0, 360), of the body at `jd` (ephemeris time).
// Needs the fundamental arguments loaded; leaves the Moon-only flag at 1 for the Moon and
// BodyVectors with the body's values of this call.
double moon_longitude_at(Ephemeris& eph, double jd, const InstantForm& form = {});

}  // namespace kiro
