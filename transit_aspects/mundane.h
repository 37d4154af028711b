// The mundane frame of the MDO transits: the speculum of a chart's bodies, each point's
// mundane position (the start of its quadrant plus its proportional meridian distance, 90 per
// quadrant), and the mundane aspects 0, 90 and 180 of a transit chart's points to the base
// chart's points.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/angle_format.h"
#include "engine/chart_state.h"
#include "engine/names.h"
#include "results/speculum.h"

namespace kiro::transit_aspects {

// The quadrant-table row of the base chart; charts 2 and 3 use rows 2 and 3.
inline constexpr int kBaseQuadrantRow = 1;
// The screen has room for 14 hit lines; the search stops at the 15th hit.
inline constexpr int kMundaneHitLimit = 14;

// The speculum of the points 1 to 12 of chart K (the chart-index cell) with the tangent of its
// geographic latitude and its RAMC in radians (which a correction may have moved); the cusp
// rows keep what the chart frame stored.
void speculum_compute_bodies(ChartState& chart, results::SpeculumTable& speculum);

// The mundane position of point i of chart k, degrees: the quadrant base of table row `row`
// plus |MDO|.
double mundane_position(const results::SpeculumTable& speculum, int k, int row, int i);

struct MundaneAspect {
  int transit_point = 0;  // 1 to 12 of the transit chart
  int base_point = 0;     // 1 to 12 of the base chart, never the same number
};

// The mundane aspects of chart k (quadrant row k) to the base chart (row 1), transit points and
// base points 1 to 12 in turn, each pair tried against every angle: a difference within the
// orb (degrees, inclusive) of an angle is a hit, so a wide orb can give one pair more than one.
// At most 14 hits; the search ends at the 15th.
std::vector<MundaneAspect> find_mundane_aspects(const results::SpeculumTable& speculum, int k,
                                                int base, std::span<const double> angles,
                                                double orb);

// |MDO| as the unsigned degree text in whole minutes ("ddd°mm'").
std::string mdo_text(AngleFormat& angle, const NameTables& names, double mdo);

// A hit line: the transit point's two letters, its |MDO| and quadrant, " - ", the base point's
// two letters, its |MDO| and quadrant (29 characters).
std::string mundane_hit_line(AngleFormat& angle, const NameTables& names,
                             const results::SpeculumTable& speculum, int k, int base,
                             const MundaneAspect& hit);

}  // namespace kiro::transit_aspects
