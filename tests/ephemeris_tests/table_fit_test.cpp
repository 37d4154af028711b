// The data files of Q_79's planetary theory against the table fit that makes them: the files
// in the tree must be exactly what the fit writes, and the values the source quotes stand in
// the tables as quoted.
#include "programs/ephemeris_tests/tools/table_fit.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "programs/ephemeris_tests/outer_planet_data.h"

namespace {

std::string read_file(const std::string& name) {
  std::ifstream in(std::string(KIRO_EPHEMERIS_DATA_DIR) + "/" + name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(TableFit, DataFilesAreTheFitsOutput) {
  struct Case {
    const char* file;
    std::string (*make)();
  };
  const Case cases[] = {
      {"outer_planet_coefficients.inc",
       kiro::ephemeris_tests::table_fit::outer_planet_coefficients},
      {"inner_planet_terms.inc", kiro::ephemeris_tests::table_fit::inner_planet_terms}};
  for (const Case& c : cases) {
    const std::string in_tree = read_file(c.file);
    ASSERT_FALSE(in_tree.empty()) << c.file;
    EXPECT_TRUE(in_tree == c.make()) << c.file << " differs from the fit: run fit_ephemeris_tables";
  }
}

TEST(TableFit, QuotedOuterCoefficientsStandInTheTable) {
  const auto& jupiter = kiro::ephemeris_tests::kOuterPlanetRecords[0].orders;
  const auto& saturn = kiro::ephemeris_tests::kOuterPlanetRecords[1].orders;
  const auto& pluto = kiro::ephemeris_tests::kOuterPlanetRecords[4].orders;
  struct Case {
    const char* what;
    kiro::ephemeris_tests::ChebyshevOrder stored, quoted;
  };
  const Case cases[] = {{"Jupiter's first order", jupiter.front(), {-2, 0, 0}},
                        {"Saturn's first order", saturn.front(), {2, 0, 0}},
                        {"Pluto's order 0", pluto.back(), {-1356, 137, 14}}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.stored.x, c.quoted.x) << c.what;
    EXPECT_EQ(c.stored.y, c.quoted.y) << c.what;
    EXPECT_EQ(c.stored.z, c.quoted.z) << c.what;
  }
}

}  // namespace
