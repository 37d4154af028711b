/*
 * Turns the days between chart K's date and the event's into an arc and moves each point of that
 * chart by it, once with a plus and once with a minus sign. The results go to the table rows for K
 * in DirectionsState, and the moved RAMC into the event and prenatal chart records. The copy step
 * reads those rows back, so it needs the computation to have run first for the same K.
 */
#include "results/directions.h"

#include <cmath>

#include "engine/angles.h"
#include "engine/calendar.h"
#include "engine/units.h"

namespace kiro::results {

double directed_longitude(double oa, double k, double cos_eps) {
  const double o = oa * DEG;
  const double numerator = k - cos_eps * std::cos(o);
  // sin o is zero: the limit as o approaches from the side where PI is not added.
  if (oa == 0 || oa == 180) return (PI / 2 + SGN(numerator) * PI / 2) / DEG;
  // The arctangent plus 90 degrees covers only 0 to 180; the next line adds the other half turn
  // where the sine is negative. With k = 0, an oa of 90 gives 90 and an oa of 270 gives 90 + 180 =
  // 270.
  double lambda = std::atan(numerator / std::sin(o)) + PI / 2;
  if (o > PI) lambda += PI;
  return lambda / DEG;
}

void direct_chart_points(const ChartState& chart, int k, double arc, DirectedLongitudes& directed) {
  const PositionTable& p = chart.positions;
  const ChartRecord& r = chart.record(k);
  for (int i = 1; i <= kPointLastCusp; ++i) {
    // The speculum stores the ascension of points west of the meridian as negative, so the sign is
    // dropped before any arithmetic.
    const double oa = std::fabs(p.OA(k, i));
    // The pole signed by the side of the meridian.
    const double d = oa - p.OA(k, kPointMC);
    // The sine makes normalising d unnecessary: oa 10 with the MC at 350 gives d = -340, whose
    // sine is positive, as for +20.
    const double pole = SGN(std::sin(d * DEG)) * p.POLE(k, i) * r.sin_obliquity;
    for (int f = kDirect; f <= kConverse; ++f) {
      // The factor is +1 for direct and -1 for converse. An oa of 5 with an arc of 30 gives 35
      // direct, and converse -25, which becomes 335.
      double o = oa + (1 - 2 * f) * arc;
      if (o < 0) o += kFullTurn;
      directed[directed_row(k, f)][i] = directed_longitude(fn_norm_deg(o), pole, r.cos_obliquity);
    }
  }
}

void primary_directions_compute(ChartState& chart, const NameTables& names, DirectionsState& d) {
  const int k = chart.K;
  const ChartRecord& base = chart.record(k);
  const double jd_event = date_string_to_jd(chart.record(kChartEvent).date);
  // Ten thousand days give 26.9861 degrees; an event before the chart's date gives a negative arc.
  d.ARC[k] = (jd_event - base.jd0) * kNaibodRate;
  const double arc = d.ARC[k];
  direct_chart_points(chart, k, arc, d.directed);

  ChartRecord& direct = chart.record(kChartEvent);
  ChartRecord& converse = chart.record(kChartPrenatal);
  direct.ramc = fn_norm_deg(base.ramc + arc);
  converse.ramc = base.ramc - arc;
  if (converse.ramc < 0) converse.ramc += kFullTurn;
  for (int f = kDirect; f <= kConverse; ++f) {
    ChartRecord& r = f == kDirect ? direct : converse;
    // Each call leaves its result in the shared chart.angle.texts, so the text is copied out
    // before the next call.
    format_angle(chart.angle, r.ramc, 0, names);
    d.ramc_texts[f] = chart.angle.texts.unsigned_text;
    r.ramc_display = "RAMC :" + d.ramc_texts[f];
    format_angle(chart.angle, (1 - 2 * f) * arc, 0, names);
    d.arc_texts[f] = "ARC :" + chart.angle.texts.signed_text;
  }
}

void directions_copy_for_export(ChartState& chart, DirectionsState& d) {
  const int k = chart.K;
  for (int i = 1; i <= kPointLastCusp; ++i) {
    // Overwrites the longitudes these two charts held before.
    chart.positions.LON(kChartEvent, i) = d.directed[directed_row(k, kDirect)][i];
    chart.positions.LON(kChartPrenatal, i) = d.directed[directed_row(k, kConverse)][i];
  }
  d.copied = kDirectionsCopied;
}

}  // namespace kiro::results
