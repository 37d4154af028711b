// The data files of Q_79's planetary theory against the table fit that makes them: the files
// in the tree must be exactly what the fit writes, and the values the source quotes stand in
// the tables as quoted. The outer planets' reference orbit: its step, the fit against it and
// the program's own evaluation of the table.
#include "programs/ephemeris_tests/tools/table_fit.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "programs/ephemeris_tests/outer_planet_data.h"
#include "programs/ephemeris_tests/outer_planets.h"
#include "tests/ephemeris_tests/ephemeris_fixture.h"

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

// The reference orbit the outer planets are fitted to, made once for the tests that use it.
class ReferenceOrbitTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    orbit_ = std::make_unique<kiro::ephemeris_tests::table_fit::ReferenceOrbit>(
        kiro::ephemeris_tests::table_fit::SuiteSeries());
  }
  static void TearDownTestSuite() { orbit_.reset(); }
  static const kiro::ephemeris_tests::table_fit::ReferenceOrbit& orbit() { return *orbit_; }

 private:
  static std::unique_ptr<kiro::ephemeris_tests::table_fit::ReferenceOrbit> orbit_;
};
std::unique_ptr<kiro::ephemeris_tests::table_fit::ReferenceOrbit> ReferenceOrbitTest::orbit_;

// Left free, the fit finds Pluto's mean term near the original's own, and with it held the
// other orders come out of the original's size: the recipe, not only one data file, agrees
// with the original's table.
TEST_F(ReferenceOrbitTest, PlutosFitComesOutAsTheOriginalsTable) {
  using kiro::ephemeris_tests::table_fit::QuotedValues;
  constexpr int kPluto = 4;
  const std::array<long, 3> quoted_order_0 = {-1356, 137, 14};
  constexpr double kOrder0Tolerance = 20;
  constexpr double kOriginalLargest = 2323;
  constexpr double kLargestTolerance = 0.05 * kOriginalLargest;
  const auto free =
      kiro::ephemeris_tests::table_fit::fit_outer_planet(orbit(), kPluto, QuotedValues::kFree);
  for (size_t j = 0; j < 3; ++j)
    EXPECT_NEAR(free.orders[0][j], quoted_order_0[j], kOrder0Tolerance) << "component " << j;
  const auto held =
      kiro::ephemeris_tests::table_fit::fit_outer_planet(orbit(), kPluto, QuotedValues::kHeld);
  EXPECT_EQ(held.orders[0], quoted_order_0);
  EXPECT_NEAR(static_cast<double>(held.largest()), kOriginalLargest, kLargestTolerance);
  std::printf("Pluto's order 0 left free: %ld, %ld, %ld; largest coefficient held %ld, free %ld\n",
              free.orders[0][0], free.orders[0][1], free.orders[0][2], held.largest(),
              free.largest());
}

// Q_79's own evaluation of the stored table (the recurrence, the corrected orbit and the frame
// of the date) follows the orbit the table was fitted to, between the fit's nodes too.
TEST_F(ReferenceOrbitTest, ProgramsSeriesFollowTheOrbit) {
  namespace fit = kiro::ephemeris_tests::table_fit;
  const std::vector<kiro::ephemeris_tests::DataItem> block =
      kiro::ephemeris_tests::outer_planet_block();
  const char* names[] = {"Jupiter", "Saturn", "Uranus", "Neptune", "Pluto"};
  // Seconds of arc seen from the Sun: the measured worst (3.2", 4.0", 2.5", 1.5", 2.6"; at the
  // nodes up to 3.4", as the data file's head says) rounded up by about 5%. The rest is the
  // rounding of the coefficients to integers and the orders the counts leave out.
  const double limit[] = {3.4, 4.2, 2.6, 1.6, 2.8};
  for (int p = 0; p < kiro::ephemeris_tests::kOuterPlanetCount; ++p) {
    double worst = 0, worst_d = 0;
    for (double d = fit::kSpanFirst; d <= fit::kSpanLast; d += 97.3) {
      const kiro::ephemeris_tests::HeliocentricState h =
          eph_test::outer_heliocentric(block, d, d, fit::kFirstOuterBody + p);
      const double v[3] = {h.position.x, h.position.y, h.position.z};
      const double miss = fit::angle_arcsec(fit::to_equator_1950(v, d), orbit().position(p, d));
      if (miss > worst) {
        worst = miss;
        worst_d = d;
      }
    }
    EXPECT_LT(worst, limit[p]) << names[p] << ": worst " << worst << "\" at day " << worst_d;
  }
}

// The integration's step is small enough: halving it moves no position of the span by more
// than a thousandth of a second of arc.
TEST_F(ReferenceOrbitTest, HalvingTheStepMovesNoPosition) {
  constexpr double kLimit = 0.001;  // seconds of arc seen from the Sun
  EXPECT_LT(orbit().step_halving_change(), kLimit);
}

}  // namespace
