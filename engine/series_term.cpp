/*
 * Sums a body's tables of periodic terms and converts the result to rectangular coordinates in AU.
 * evaluate_body runs sum_terms once each for longitude, latitude and distance, and store_body_rect
 * writes the XYZ row and then the progress display.
 */
#include "engine/series_term.h"

#include <cmath>

#include "engine/angles.h"
#include "platform/screen.h"

namespace kiro {

double sum_terms(std::span<const Term> terms, const FundamentalArgs& args, double T) {
  const double t_powers[3] = {1, T, T * T};
  double sum = 0;
  for (const Term& term : terms) {
    double value = term.coefficient;
    // The power indexes a table of three, so it must not exceed 2.
    if (term.t_power != 0) value *= t_powers[term.t_power];
    if (term.trig != Trig::kNone) {
      double angle = 0;
      for (const Factor& f : term.factors) {
        if (f.multiplier == 0) break;
        angle += f.multiplier * args.argument[f.row];
      }
      value *= term.trig == Trig::kSin ? std::sin(angle) : std::cos(angle);
    }
    sum += value;
  }
  return sum;
}

void evaluate_body(Ephemeris& eph, const BodySeries& s) {
  const FundamentalArgs& a = eph.args;
  double lambda = a.argument[s.mean_longitude] + ARCSEC * sum_terms(s.longitude, a, eph.T);
  double beta = ARCSEC * sum_terms(s.latitude, a, eph.T);
  double r = sum_terms(s.distance, a, eph.T) / s.distance_divisor;
  store_body_rect(eph, s.body, lambda, beta, r);
}

void store_body_rect(Ephemeris& eph, int b, double lambda, double beta, double r) {
  // The series give the distance in units of 0.00001 AU.
  constexpr double kUnitsPerAu = 100000;
  eph.body = static_cast<short>(b);
  r /= kUnitsPerAu;
  // The distance projected on the xy plane; at beta = 0 it equals r and z is 0.
  double rho = std::cos(beta) * r;
  double* xyz = eph.vectors.XYZ[b];
  xyz[kX] = std::cos(lambda) * rho;
  xyz[kY] = std::sin(lambda) * rho;
  xyz[kZ] = std::sin(beta) * r;
  const BodyProgress& p = eph.progress;
  // The coordinates are already stored here, so only the display is skipped.
  if (eph.moon_only == 1 || p.screen == nullptr) return;
  constexpr int kSampleColumnStep = 5;
  // With a step of 5, sample 2 prints 10 columns right of p.column.
  p.screen->locate(b + p.row_base, p.column + kSampleColumnStep * eph.sample);
  p.screen->print_line(p.names->PointNames[b]);
}

}  // namespace kiro
