#include "programs/ephemeris_tests/program_tables.h"

#include "platform/screen.h"

namespace kiro::ephemeris_tests {

void start_text_screen(pc::Screen& screen) {
  screen.set_rows(25);
  screen.color(7, 0);
  screen.clear();
}

kiro::NameTables read_program_tables() {
  kiro::NameTables n;
  n.ChartLabels = {"R", "E", "", ""};
  n.ChartTitles = {"RADIX ", "EPOCH ", "", ""};
  const char* points[kiro::kPointCount] = {"ET",  "SUN", "MON", "MER", "VEN", "MAR", "JUP",
                                           "SAT", "URA", "NEP", "PLU", "NOD", "PAF", "MC ",
                                           "11 ", "12 ", "ASC", " 2 ", " 3 "};
  for (int i = 0; i < kiro::kPointCount; ++i) n.PointNames[static_cast<size_t>(i)] = points[i];
  kiro::fill_aspect_angles(n);
  n.SignAbbrevs = "ARTAGECALEVILISCSACPAQPI";
  return n;
}

}  // namespace kiro::ephemeris_tests
