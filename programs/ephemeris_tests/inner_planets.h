// Q_79's Mercury, Venus and Mars: mean orbital elements as polynomials in time, a Kepler
// solution, and periodic perturbations in longitude (0.001") and in the common logarithm of
// the radius vector (1e-9), after the Sun of the same event.
#pragma once

#include <array>

#include "programs/ephemeris_tests/q79_ephemeris.h"

namespace kiro::ephemeris_tests {

void mercury_theory(Q79Ephemeris& q);
void venus_theory(Q79Ephemeris& q);
void mars_theory(Q79Ephemeris& q);

// The arguments of a planet's perturbation terms, degrees: its own (Mercury's and Venus's mean
// anomaly, Mars's argument A) and the perturbing arguments in the order of its table.
struct PerturbingArguments {
  double own = 0;
  std::array<double, 5> args{};
};

// Body 3, 4 or 5 at q.time.T before its perturbations: the elements of the date into
// q.elements, the Kepler solution (E, r, u) into q.work; returns the perturbation arguments.
PerturbingArguments unperturbed_orbit(Q79Ephemeris& q, int body);

}  // namespace kiro::ephemeris_tests
