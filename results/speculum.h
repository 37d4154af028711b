// The speculum of a chart: for the points 1 to 12 (Sun to Pluto, the mean node and the Part of
// Fortune) the meridian distance, semi-arc, pole, oblique ascension or descension under that
// pole and the mundane position (MDO); for the cusps 13 to 18 their oblique ascension and pole.
// The poles and oblique ascensions are the input of the primary directions.
#pragma once

#include <array>
#include <string>

#include "engine/chart_state.h"

namespace kiro::results {

// MDO and the quadrant tables hold points 1 to 12; index 0 holds nothing.
inline constexpr int kSpeculumPoints = 13;
// Rows of the quadrant tables: KIRO_1 uses row 0, the MDO transits rows 1 to 3.
inline constexpr int kQuadrantRows = 4;

// The speculum beyond what PositionTable keeps (the pole tangents in POLE, the signed oblique
// ascensions in OA: positive an ascension, negative a descension).
struct SpeculumTable {
  // tan φ of the chart whose speculum was computed last.
  double tan_phi = 0;
  // Proportional meridian distance, 90 per quadrant: positive above the horizon.
  std::array<std::array<double, kSpeculumPoints>, kChartCount> MDO{};
  // A point whose ascensional difference has no value (|tan δ · tan φ| ≥ 1): it never rises or
  // never sets. Its pole, oblique ascension and MDO are the limits of a semi-arc of 180°.
  std::array<std::array<bool, kSpeculumPoints>, kChartCount> circumpolar{};
  // "(1)" to "(4)" and the start of that quadrant, 0, 90, 180 or 270.
  std::array<std::array<std::string, kSpeculumPoints>, kQuadrantRows> quadrant_label;
  std::array<std::array<double, kSpeculumPoints>, kQuadrantRows> quadrant_base{};

  double& mdo(int k, int i);
  double mdo(int k, int i) const;
  bool is_circumpolar(int k, int i) const;
};

// The speculum quantities of one point.
struct SpeculumPoint {
  double pole_tangent = 0;
  double oa = 0;   // degrees, signed: ascension (≥ 0) or descension (< 0), magnitude in [0, 360)
  double mdo = 0;  // mundane degrees
  bool circumpolar = false;
};

// The speculum of a point at right ascension `ra` and declination `de` (degrees) for the RAMC
// in radians and the geographic latitude φ (radians, with its tangent). A point exactly on the
// upper meridian counts as east of it: its oblique ascension is its right ascension.
SpeculumPoint speculum_point(double ra, double de, double ramc_rad, double phi, double tan_phi);

// The speculum of chart K (the chart-index cell): points 1 to 12 from their RA and DE, cusps 13
// to 18 from the RAMC (not reduced) with the pole tangents 0, 1/3, 2/3, 1, 2/3, 1/3 of tan φ.
// Needs chart_equatorial and the chart frame of chart K.
void speculum_compute_chart(ChartState& chart, SpeculumTable& speculum);

// The speculum of the point in the point-index cell (1 to 12) of chart K, with the tan φ that
// speculum_compute_chart keeps.
void speculum_compute_point(ChartState& chart, SpeculumTable& speculum);

// The quadrant labels and bases of points 1 to 12 of chart K into table row `row`, from the
// signed oblique ascensions and the MC's (the RAMC). The borders belong to the lower quadrant.
void quadrant_labels(const ChartState& chart, SpeculumTable& speculum, int row = 0);

}  // namespace kiro::results
