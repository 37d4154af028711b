// The outer planets for one sample of time, heliocentric, referred to the mean equinox of the
// date: Jupiter to Neptune by the periodic series of Van Flandern and Pulkkinen (1979), Pluto
// from orbital elements by Kepler's equation with a correction in rectangular coordinates for
// the years 1900 to 2000 (0 <= T <= 1). Each body goes to XYZ rows 6 to 10.
#pragma once

#include "engine/ephemeris_tables.h"

namespace kiro {

void series_outer(Ephemeris& eph);

// Pluto's uncorrected orbit at T into XYZ row 10 (through store_body_rect).
void pluto_orbit(Ephemeris& eph);
// Pluto's correction for T in [0, 1], added to XYZ row 10; nothing outside that range.
void pluto_correction(Ephemeris& eph);

}  // namespace kiro
