// Primary directions of a chart to a date: every point, the bodies, the node, the Part of
// Fortune and the six cusps, moved under its own pole by the arc of direction, forward (direct)
// and backward (converse), and the RAMC moved by the same arc.
#pragma once

#include <array>
#include <string>

#include "engine/chart_state.h"
#include "engine/names.h"

namespace kiro::results {

// The Naibod rate: degrees of arc per day of life.
inline constexpr double kNaibodRate = 0.00269861;

// Directions: f = 0 direct, f = 1 converse.
inline constexpr int kDirect = 0;
inline constexpr int kConverse = 1;

// Directed longitudes in [0, 360) by row and point 1 to 18 (index 0 holds nothing). Chart K
// directed in direction f is row 2K + f; the transit programs put their moving charts into rows
// 4 and 7, so the table has eight rows.
inline constexpr int kDirectedRows = 8;
using DirectedLongitudes = std::array<std::array<double, kPointCount>, kDirectedRows>;

inline int directed_row(int k, int f) {
  return 2 * k + f;
}

// The directions-copied flag once charts 2 and 3 hold the directed longitudes (the
// derived-charts-ready value of KIRO_1).
inline constexpr double kDirectionsCopied = 2;

struct DirectionsState {
  // The arc of direction per chart, degrees.
  std::array<double, kChartCount> ARC{};
  DirectedLongitudes directed{};
  // The unsigned degree texts of the directed RAMC of charts 2 (direct) and 3 (converse).
  std::array<std::string, 2> ramc_texts;
  // "ARC :" and the signed degree text of +ARC (direct) and -ARC (converse).
  std::array<std::string, 2> arc_texts;
  // 0 at program start, kDirectionsCopied once the directions page copied them.
  double copied = 0;
};

// The ecliptic longitude (degrees, [0, 360)) that the cusp formula gives for an oblique
// ascension `oa` (degrees, [0, 360)) and k = ±pole tangent × sin ε. At oa exactly 0 or 180
// the formula divides by zero; the longitude there is its limit: 0 when k − cos ε cos oa is
// negative, 180 when it is positive (90 when it is zero).
double directed_longitude(double oa, double k, double cos_eps);

// Rows 2K and 2K + 1 of the directed longitudes: the points 1 to 18 of chart k moved by `arc`
// under their own poles. Needs the speculum of chart k and its obliquity.
void direct_chart_points(const ChartState& chart, int k, double arc, DirectedLongitudes& directed);

// For chart K (the chart-index cell) and the event date of chart 2: the arc (days from the
// chart's date to the event's, both at 0h, times the Naibod rate), the directed longitudes,
// the directed RAMC of charts 2 (direct) and 3 (converse) with their texts, and the arc texts.
void primary_directions_compute(ChartState& chart, const NameTables& names, DirectionsState& d);

// LON of chart 2 = the direct, of chart 3 = the converse directed longitudes of chart K; the
// flag then says they are copied.
void directions_copy_for_export(ChartState& chart, DirectionsState& d);

}  // namespace kiro::results
