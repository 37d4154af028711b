// The table fit of Q_79's planetary theory: the Chebyshev coefficients of Jupiter to Pluto,
// made by least squares against a numerically integrated orbit of the five planets, and the
// perturbation terms of Mercury, Venus and Mars that no source gives, made by least squares
// against the suite's own ephemeris series. Each file function returns the text of the data
// file that the build compiles, its head recording the recipe and the worst difference of the
// fit.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "programs/ephemeris_tests/tools/reference_orbit.h"

namespace kiro::ephemeris_tests::table_fit {

// Whether the coefficients the original table is known to hold are kept at their values.
enum class QuotedValues { kHeld, kFree };

// The corrections of one outer planet fitted to the reference orbit.
struct OuterFit {
  std::vector<std::array<long, 3>> orders;  // by order, 0 to N - 1
  double worst_arcsec = 0;                  // at the nodes, seen from the Sun
  double worst_day = 0;
  long largest() const;  // the largest magnitude of a coefficient
};

// Planet 0 (Jupiter) to 4 (Pluto).
OuterFit fit_outer_planet(const ReferenceOrbit& orbit, int planet, QuotedValues quoted);

// outer_planet_coefficients.inc
std::string outer_planet_coefficients(const ReferenceOrbit& orbit);
std::string outer_planet_coefficients();
// inner_planet_terms.inc
std::string inner_planet_terms();

}  // namespace kiro::ephemeris_tests::table_fit
