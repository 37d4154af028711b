// Reading the screen model and the printer file in the tests of the ephemeris test programs.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/screen.h"
#include "tests/support/test_support.h"

namespace eph_test {

// The colour pair of a cell, as "fg/bg".
inline std::string colours(const pc::Screen& s, int row, int col) {
  const pc::Cell& c = s.cell(row, col);
  return std::to_string(c.foreground()) + "/" + std::to_string(c.background());
}

// Whether every cell of a run has the colours given.
inline bool run_has_colours(const pc::Screen& s, int row, int col, int n,
                            const std::string& fg_bg) {
  for (int i = 0; i < n; ++i) {
    if (colours(s, row, col + i) != fg_bg) return false;
  }
  return true;
}

// The lines of the printer file (UTF-8).
inline std::vector<std::string> printed_lines(const std::string& path) {
  return testing_support::lines_of(testing_support::read_file(path),
                                   testing_support::LineEnd::kKeepCr);
}

// n copies of a UTF-8 text.
inline std::string repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// Code page 437 rules and boxes as the screen model holds them.
inline std::string cp437(int code, int n = 1) {
  return std::string(static_cast<size_t>(n), static_cast<char>(code));
}

}  // namespace eph_test
