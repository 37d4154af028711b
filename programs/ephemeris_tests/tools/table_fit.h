// The table fit of Q_79's planetary theory: the Chebyshev coefficients of Jupiter to Pluto and
// the perturbation terms of Mercury, Venus and Mars that no source gives, made by least squares
// against the suite's own ephemeris series. Each function returns the text of the data file
// that the build compiles, its head recording the recipe and the worst difference of the fit.
#pragma once

#include <string>

namespace kiro::ephemeris_tests::table_fit {

// outer_planet_coefficients.inc
std::string outer_planet_coefficients();
// inner_planet_terms.inc
std::string inner_planet_terms();

}  // namespace kiro::ephemeris_tests::table_fit
