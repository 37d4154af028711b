/*
 * Sets up a cleared 25-row text screen in colours 7 and 0, and returns newly filled name tables.
 */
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
  kiro::fill_name_tables(n, {});
  return n;
}

}  // namespace kiro::ephemeris_tests
