// The trial correction of the birth time: a new time of chart K0 typed in, the chart's frame
// cast again, and of the planets only the fast ones computed anew (the Sun, the Moon, Mercury,
// Venus and Mars); the slow ones keep the positions of the loaded birth time. The new time
// lives in memory only.
#pragma once

#include "platform/machine.h"
#include "programs/dual_test/state.h"

namespace kiro::dual_test {

// The two samples of the fast planets, days from JD 2451545.0: t − 0.01 and t for t = JD0 +
// ET fraction − 2451545, by steps of 0.01 held in single precision.
std::array<double, 2> fast_planet_samples(double jd0, double etfrac);

// LON and LAT of the Sun to Mars of chart K (the chart-index cell) from its JD0 and ET
// fraction, with the body names shown in the chart's progress columns. Needs the fundamental
// arguments loaded.
void compute_fast_planets(pc::Screen& screen, DualTestState& s);

// Chart K0 at the time of its TIME text: its UT text, UT, frame, the RAMC field of the
// listing header, the fast planets, the Part of Fortune, the equatorial positions and the
// speculum.
void recompute_birth_time(pc::Screen& screen, DualTestState& s);

// " New time (GMT) ---> __h__m__s " and its time field: a completed time becomes the TIME text
// of chart K0, a field left with E keeps the old one (shown again in the field); then " PLEASE
// WAIT " and the chart recomputed.
void enter_new_birth_time(pc::Machine& machine, DualTestState& s);

}  // namespace kiro::dual_test
