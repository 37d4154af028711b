// Writes the data files of Q_79's planetary theory into the folder given (by default the
// program folder of the source tree).
#include <fstream>
#include <iostream>
#include <string>

#include "programs/ephemeris_tests/tools/table_fit.h"

namespace {

bool write_file(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  if (!out) {
    std::cerr << "cannot write " << path << "\n";
    return false;
  }
  std::cout << "wrote " << path << "\n";
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string folder = argc > 1 ? argv[1] : KIRO_EPHEMERIS_DATA_DIR;
  const bool ok = write_file(folder + "/outer_planet_coefficients.inc",
                             kiro::ephemeris_tests::table_fit::outer_planet_coefficients()) &&
                  write_file(folder + "/inner_planet_terms.inc",
                             kiro::ephemeris_tests::table_fit::inner_planet_terms());
  return ok ? 0 : 1;
}
