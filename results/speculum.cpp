#include "results/speculum.h"

#include <cmath>

#include "engine/angles.h"
#include "engine/units.h"

namespace kiro::results {
namespace {

constexpr double kMundaneQuadrant = 90;  // mundane degrees per quadrant
constexpr double kCuspStep = 30;         // degrees of oblique ascension between cusps
constexpr double kCuspPoleThirds = 3;

// The arcsine by the arctangent, taken to its limit ±PI/2 where |x| ≥ 1 has no value.
double asin_limited(double x) {
  if (std::fabs(x) >= 1) return SGN(x) * PI / 2;
  return fn_asin(x);
}

struct Quadrant {
  const char* label;
  double base;
};
// From the last quadrant down: the first whose base lies strictly below d.
constexpr Quadrant kQuadrants[] = {{"(4)", 270}, {"(3)", 180}, {"(2)", 90}};
constexpr Quadrant kFirstQuadrant = {"(1)", 0};

}  // namespace

double& SpeculumTable::mdo(int k, int i) {
  check_index(k, kChartCount, "chart index");
  check_index(i, kSpeculumPoints, "speculum point");
  return MDO[k][i];
}

double SpeculumTable::mdo(int k, int i) const {
  check_index(k, kChartCount, "chart index");
  check_index(i, kSpeculumPoints, "speculum point");
  return MDO[k][i];
}

bool SpeculumTable::is_circumpolar(int k, int i) const {
  check_index(k, kChartCount, "chart index");
  check_index(i, kSpeculumPoints, "speculum point");
  return circumpolar[k][i];
}

SpeculumPoint speculum_point(double ra, double de, double ramc_rad, double phi, double tan_phi) {
  SpeculumPoint p;
  double alpha = ra * DEG;
  const double delta = de * DEG;
  // The hour angle H in [0, 2 PI).
  if (ramc_rad > alpha) alpha += 2 * PI;
  const double H = alpha - ramc_rad;
  // The altitude; only its sign is used.
  const double h =
      asin_limited(std::sin(delta) * std::sin(phi) + std::cos(delta) * std::cos(phi) * std::cos(H));
  // Meridian distance from the upper meridian above the horizon, from the lower one below.
  double md = std::fabs(PI - H);
  if (h > 0) md = PI - md;
  // Ascensional difference and semi-arc; a circumpolar point stays on one side of the horizon
  // for the whole turn, so its semi-arc is the half turn.
  const double q = std::tan(delta) * tan_phi;
  p.circumpolar = std::fabs(q) >= 1;
  const double sa = p.circumpolar ? PI : PI / 2 + SGN(h) * fn_asin(q);
  p.pole_tangent = md * tan_phi / sa;
  // Ascensional difference under the point's own pole.
  const double adp = asin_limited(std::tan(delta) * p.pole_tangent);
  // East of the meridian an oblique ascension, west of it a descension.
  const double s = std::sin(H) < 0 ? -1 : 1;
  p.oa = s * fn_norm_deg((alpha - s * adp) / DEG);
  p.mdo = SGN(h) * md * kMundaneQuadrant / sa;
  return p;
}

void speculum_compute_chart(ChartState& chart, SpeculumTable& speculum) {
  const int k = chart.K;
  const ChartRecord& r = chart.current();
  speculum.tan_phi = std::tan(r.latitude_rad);
  for (chart.point = 1; chart.point < kSpeculumPoints; ++chart.point) {
    speculum_compute_point(chart, speculum);
  }
  for (int i = kPointMC; i <= kPointLastCusp; ++i) {
    chart.positions.OA(k, i) = r.ramc + (kCuspStep * i - kCuspStep * kPointMC);
    chart.positions.POLE(k, i) =
        (1 - std::fabs(kPointAsc - i) / kCuspPoleThirds) * speculum.tan_phi;
  }
}

void speculum_compute_point(ChartState& chart, SpeculumTable& speculum) {
  const int k = chart.K, i = chart.point;
  const ChartRecord& r = chart.current();
  const SpeculumPoint p = speculum_point(chart.positions.RA(k, i), chart.positions.DE(k, i),
                                         r.ramc_rad, r.latitude_rad, speculum.tan_phi);
  chart.positions.POLE(k, i) = p.pole_tangent;
  chart.positions.OA(k, i) = p.oa;
  speculum.mdo(k, i) = p.mdo;
  speculum.circumpolar[k][i] = p.circumpolar;
}

void quadrant_labels(const ChartState& chart, SpeculumTable& speculum, int row) {
  check_index(row, kQuadrantRows, "quadrant row");
  const int k = chart.K;
  for (int i = 1; i < kSpeculumPoints; ++i) {
    double d = std::fabs(chart.positions.OA(k, i)) - chart.positions.OA(k, kPointMC);
    if (d < 0) d += kFullTurn;
    Quadrant q = kFirstQuadrant;
    for (const Quadrant& candidate : kQuadrants) {
      if (d > candidate.base) {
        q = candidate;
        break;
      }
    }
    speculum.quadrant_label[row][i] = q.label;
    speculum.quadrant_base[row][i] = q.base;
  }
}

}  // namespace kiro::results
