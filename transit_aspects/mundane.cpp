/*
 * Computes the speculum of a chart's bodies and compares mundane positions between a transit chart
 * and the base chart. The search and the hit lines read the same speculum, so it must be filled
 * for both charts first.
 */
#include "transit_aspects/mundane.h"

#include <cmath>

#include "engine/angles.h"

namespace kiro::transit_aspects {

using namespace results;

void speculum_compute_bodies(ChartState& chart, SpeculumTable& speculum) {
  speculum.tan_phi = std::tan(chart.current().latitude_rad);
  // The counter is the chart's own point cell, through which the callee learns its point; it ends
  // one past kPointFortune.
  for (chart.point = 1; chart.point <= kPointFortune; ++chart.point) {
    speculum_compute_point(chart, speculum);
  }
}

double mundane_position(const SpeculumTable& speculum, int k, int row, int i) {
  check_index(row, kQuadrantRows, "quadrant row");
  check_index(i, kSpeculumPoints, "speculum point");
  return speculum.quadrant_base[row][i] + std::fabs(speculum.mdo(k, i));
}

std::vector<MundaneAspect> find_mundane_aspects(const SpeculumTable& speculum, int k, int base,
                                                std::span<const double> angles, double orb) {
  std::vector<MundaneAspect> hits;
  for (int w = 1; w <= kPointFortune; ++w) {
    for (int b = 1; b <= kPointFortune; ++b) {
      if (b == w) continue;
      const double c = angle_difference(mundane_position(speculum, base, kBaseQuadrantRow, b),
                                        mundane_position(speculum, k, k, w));
      for (double angle : angles) {
        // The sign of the difference does not matter: -91 against 90 is 1 off, a hit with an orb
        // of 1.
        if (std::fabs(std::fabs(c) - angle) > orb) continue;
        // Testing before the push keeps the list at the limit.
        if (static_cast<int>(hits.size()) == kMundaneHitLimit) return hits;
        hits.push_back({w, b});
      }
    }
  }
  return hits;
}

std::string mdo_text(AngleFormat& angle, const NameTables& names, double mdo) {
  angle.mode = kFormatWholeMinutes;
  format_angle(angle, std::fabs(mdo), 0, names);
  return angle.texts.unsigned_text;
}

std::string mundane_hit_line(AngleFormat& angle, const NameTables& names,
                             const SpeculumTable& speculum, int k, int base,
                             const MundaneAspect& hit) {
  const int w = hit.transit_point, b = hit.base_point;
  // Both texts use the same AngleFormat; mdo_text returns a copy, so neither overwrites the other.
  return names.PointNames[w].substr(0, 2) + mdo_text(angle, names, speculum.mdo(k, w)) + " " +
         speculum.quadrant_label[k][w] + " - " + names.PointNames[b].substr(0, 2) +
         mdo_text(angle, names, speculum.mdo(base, b)) + " " +
         speculum.quadrant_label[kBaseQuadrantRow][b];
}

}  // namespace kiro::transit_aspects
