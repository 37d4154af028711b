// What KIRO_5 keeps beside the desk's state: the transit search, the speculum of the mundane
// transits, the prenatal labels and the cells of the RAMC correction.
#pragma once

#include <string>

#include "results/speculum.h"
#include "transit_aspects/transit_state.h"

namespace kiro::transits {

// The main-menu item of the MDO transits.
inline constexpr int kMundaneItem = 6;

struct TransitsState {
  transit_aspects::TransitSearch search;
  // Rows 1 (base chart), 2 and 3 (charts 2 and 3) of the quadrant tables.
  results::SpeculumTable speculum;
  // 1 when the last load computed the base chart's planets, 0 when it read them.
  short computed_at_load = 0;
  // 1 once charts 2 and 3 are set up for the event; a new event clears it.
  short prenatal_ready = 0;
  // "pren.date : " + the prenatal date, and the ditto line with the prenatal UT.
  std::string prenatal_date_label;
  std::string prenatal_time_label;
  // The base chart's quadrants (table row 1) are made once per run.
  short base_quadrants_done = 0;
  // 6 after a correction: the corrected RAMC text stands six columns further left.
  short column_shift = 0;
};

}  // namespace kiro::transits
