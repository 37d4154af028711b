// Q_79's Mercury, Venus and Mars: mean orbital elements as polynomials in time, a Kepler
// solution, and periodic perturbations in longitude (0.001") and in the common logarithm of
// the radius vector (1e-9), after the Sun of the same event.
#pragma once

#include "programs/ephemeris_tests/q79_ephemeris.h"

namespace kiro::ephemeris_tests {

void mercury_theory(Q79Ephemeris& q);
void venus_theory(Q79Ephemeris& q);
void mars_theory(Q79Ephemeris& q);

}  // namespace kiro::ephemeris_tests
