// The periodic series of the Sun and the Moon (geocentric) and of Mercury, Venus and Mars
// (heliocentric), referred to the mean equinox of the date, for one sample of time: the
// low-precision formulae of Van Flandern and Pulkkinen (1979). Each body is stored as a
// rectangular vector in AU in XYZ; the arguments must be in radians and T set.
#pragma once

#include "engine/ephemeris_tables.h"

namespace kiro {

// Sun, Moon, then, unless the Moon-only flag is 1, Mercury, Venus and Mars.
void series_sun_moon_inner(Ephemeris& eph);
// The same entered at the Moon: the Sun's XYZ row keeps its contents.
void series_moon_inner(Ephemeris& eph);
// The Sun alone, for the searches that follow the Sun.
void series_sun(Ephemeris& eph);

}  // namespace kiro
