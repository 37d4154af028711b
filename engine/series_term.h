// One term of a periodic series: a coefficient, a power of T, and the sine or cosine of an
// integer combination of the mean arguments (or no trigonometric factor for a constant or a
// secular term). A body's longitude, latitude and distance are each a table of such terms,
// summed in their order by one loop.
#pragma once

#include <cstdint>
#include <span>

#include "engine/ephemeris_tables.h"

namespace kiro {

enum class Trig : std::uint8_t { kSin, kCos, kNone };

// multiplier × argument row; a multiplier of 0 ends the combination.
struct Factor {
  std::int8_t multiplier;
  std::uint8_t row;
};

struct Term {
  double coefficient;    // seconds of arc, or units of 0.00001 AU for a distance
  std::uint8_t t_power;  // 0, 1 or 2: the factor T or T² of the term
  Trig trig;
  Factor factors[4];
};

// The series of one body: λ = mean longitude + ARCSEC × Σ longitude, β = ARCSEC × Σ latitude,
// r = Σ distance / distance_divisor in units of 0.00001 AU.
struct BodySeries {
  short body;
  std::uint8_t mean_longitude;
  std::span<const Term> longitude;
  std::span<const Term> latitude;
  std::span<const Term> distance;
  double distance_divisor;
};

// The sum of the terms at the current arguments (radians) and time T.
double sum_terms(std::span<const Term> terms, const FundamentalArgs& args, double T);

// Evaluates a body's series and stores it through store_body_rect.
void evaluate_body(Ephemeris& eph, const BodySeries& series);

// λ, β (radians) and r (0.00001 AU) of body b into XYZ row b in AU; then, unless the Moon-only
// flag is 1, the body's name at its place in the progress display.
void store_body_rect(Ephemeris& eph, int b, double lambda, double beta, double r);

}  // namespace kiro
