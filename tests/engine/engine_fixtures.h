// What the engine tests share: the name tables as the programs fill them at start-up, and a
// chart state with one chart set to a given instant and place.
#pragma once

#include <string>

#include "engine/chart_state.h"
#include "engine/names.h"

namespace kiro::testing_engine {

inline NameTables program_names() {
  NameTables n;
  n.SignAbbrevs = "ARTAGECALEVILISCSACPAQPI";
  n.ChartLabels = {"R", "E", "", ""};
  n.ChartTitles = {"RADIX ", "EPOCH ", "", ""};
  const char* points[kPointCount] = {"ET",  "SUN", "MON", "MER", "VEN", "MAR", "JUP",
                                     "SAT", "URA", "NEP", "PLU", "NOD", "PAF", "MC ",
                                     "11 ", "12 ", "ASC", " 2 ", " 3 "};
  for (int i = 0; i < kPointCount; ++i) n.PointNames[i] = points[i];
  n.PlanetFileNames = {"D:PL_RADIX.SEQ", "D:PL_EPOCH.SEQ", "D:PL_CURR.SEQ", "D:PL_PREN.SEQ"};
  return n;
}

// Chart k at JD0 with the given ET fraction (UT and DELTA T chosen to give it).
inline void set_instant(ChartState& s, int k, double jd0, double ut_hours, double delta_t) {
  ChartRecord& r = s.record(k);
  r.jd0 = jd0;
  r.ut = ut_hours;
  r.delta_t = delta_t;
  r.etfrac = ut_hours / 24 + delta_t / 86400;
}

}  // namespace kiro::testing_engine
