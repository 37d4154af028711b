// KIRO_1's speculum page: the chart's header and a line a body, with the quadrant and the
// ascension or descension, and a placeholder for a circumpolar point.
#include "programs/primary_directions/speculum_screen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "desk/desk_state.h"
#include "desk/startup.h"
#include "engine/angles.h"
#include "platform/screen.h"
#include "results/speculum.h"

namespace kiro {

using namespace results;

namespace {

const std::string kDeg(1, kDegreeSign);

// The radix on the equator with its RAMC at 100 and the bodies 25 degrees apart in RA.
DeskState equator_desk() {
  DeskState state;
  fill_name_tables(state.names, StartupOptions{});
  ChartState& chart = state.chart;
  chart.K = 0;
  chart.base_name = "JOHN SAMPLE";
  ChartRecord& r = chart.record(0);
  r.ramc = 100;
  r.ramc_rad = 100 * DEG;
  r.latitude_rad = 0;
  r.ramc_display = "RADIX RAMC : 100" + kDeg + "00'00\"";
  r.long_display = "LONG : 10" + kDeg;
  r.lat_display = "LAT  :  0" + kDeg;
  r.date_display = "RADIX : 01/01/1990";
  r.ut_display = "UT : 12h00m00s";
  for (int i = 1; i <= kPointFortune; ++i) {
    chart.positions.RA(0, i) = std::fmod(100 + 25.0 * i, 360);
    chart.positions.DE(0, i) = 0;
  }
  chart.positions.LON(0, kPointMC) = 101.5;
  return state;
}

TEST(SpeculumScreen, PageOfTheChart) {
  DeskState state = equator_desk();
  SpeculumTable s;
  speculum_compute_chart(state.chart, s);
  pc::Screen screen;
  primary_directions::speculum_screen(screen, state, s);

  EXPECT_EQ(screen.text_at(2, 7, 25), "S P E C U L U M  , RADIX ");
  EXPECT_EQ(screen.text_at(2, 66, 11), "JOHN SAMPLE");
  EXPECT_EQ(screen.text_at(4, 7, 23), "RADIX RAMC : 100" + kDeg + "00'00\"");
  EXPECT_EQ(screen.text_at(5, 7, 23), "  \"     MC : 101" + kDeg + "30'00\"");
  EXPECT_EQ(screen.text_at(4, 59, 18), "RADIX : 01/01/1990");
  EXPECT_EQ(screen.cell(6, 7).ch, 196);
  EXPECT_EQ(screen.text_at(7, 1, 70), std::string(12, ' ') + " RA" + std::string(10, ' ') + "De" +
                                          std::string(10, ' ') + "MDO" + std::string(12, ' ') +
                                          "PHI" + std::string(10, ' ') + "OA/OD");
  EXPECT_EQ(screen.text_at(8, 7, 2), "\xc4\xc4");
  // The Sun at RA 125: 25 degrees east of the meridian, above the horizon, quadrant (1).
  EXPECT_EQ(screen.text_at(9, 7, 70), "SU 125" + kDeg + "00'00\"  + 0" + kDeg + "00'00\"   25" +
                                          kDeg + "00'00\" (1) +  0" + kDeg + "00'00\"   125" +
                                          kDeg + "00'00\"  OA");
  // Mercury at RA 175: H = 75, still quadrant (1); Saturn at RA 275, 175 degrees on: (2).
  EXPECT_EQ(screen.text_at(11, 45, 3), "(1)");
  EXPECT_EQ(screen.text_at(15, 45, 3), "(2)");
  // Pluto at RA 350: H = 250, west of the meridian, below the horizon, a descension.
  EXPECT_EQ(screen.text_at(18, 75, 2), "OD");
  EXPECT_EQ(screen.text_at(18, 62, 11), " 350" + kDeg + "00'00\"");
}

TEST(SpeculumScreen, CircumpolarPointShowsAPlaceholder) {
  DeskState state = equator_desk();
  state.chart.record(0).latitude_rad = 70 * DEG;
  state.chart.positions.DE(0, kPointMoon) = 40;
  SpeculumTable s;
  speculum_compute_chart(state.chart, s);
  ASSERT_TRUE(s.is_circumpolar(0, kPointMoon));
  ASSERT_FALSE(s.is_circumpolar(0, kPointSun));
  pc::Screen screen;
  primary_directions::speculum_screen(screen, state, s);
  EXPECT_EQ(screen.text_at(10, 7, 70), "MO 150" + kDeg + "00'00\"  +40" + kDeg +
                                           "00'00\" circumpolar ---     ---          ---      --");
}

}  // namespace
}  // namespace kiro
