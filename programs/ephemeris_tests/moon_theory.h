// Q_79's Moon: the principal periodic terms of Brown's lunar theory over the mean arguments of
// the low-precision theory of Van Flandern and Pulkkinen. No nutation, light time or
// aberration is applied.
#pragma once

#include "programs/ephemeris_tests/q79_ephemeris.h"

namespace kiro::ephemeris_tests {

struct MoonPosition {
  double longitude = 0;  // degrees, [0, 360)
  double latitude = 0;   // degrees
};

// The Moon at t days from JD 2451545.0 (T centuries from 1900 January 0.5).
MoonPosition moon_position(const OrbitConstants& k, double t, double T);

// The Moon of the event as body 2, by the true obliquity of the Sun part.
void moon_theory(Q79Ephemeris& q);

}  // namespace kiro::ephemeris_tests
