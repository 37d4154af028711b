/*
 * Checks mundane aspects from the pairing rule up to the finished screen. Hand-made speculum
 * tables drive the pair search and the hit line, where a position is the quadrant's base plus
 * |MDO|. The screen and prompt tests load a radix and an event, queue their keys, and then run
 * against that one chart state. The rule they share is that a correction changes ramc_rad, the
 * display text and the MDO values, while ramc in degrees stays as the base of the next correction.
 * Setup must come before a test reads or overwrites the RAMC, and keys must be queued before the
 * run that consumes them.
 */
#include "programs/transits/mdo_transits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/angles.h"
#include "tests/transits/transit_fixture.h"
#include "transit_aspects/mundane.h"

namespace kiro::transits {

using namespace results;
using namespace transit_aspects;

namespace {

constexpr std::array<double, 3> kAngles = {0, 90, 180};

// Every transit point (chart 2) at mundane position 0 and every base point (chart 0) at 45: no
// pair lies within a small orb of 0, 90 or 180.
SpeculumTable mundane_table() {
  SpeculumTable t;
  for (int i = 1; i <= 12; ++i) {
    // A zero quadrant base makes the position equal to |MDO|, so the untouched pairs all stand 45
    // degrees apart and a case sees hits only from the points it moves.
    t.quadrant_base[2][i] = 0;
    t.mdo(2, i) = 0;
    t.quadrant_base[kBaseQuadrantRow][i] = 0;
    t.mdo(0, i) = -45;  // below the horizon: only |MDO| counts
    t.quadrant_label[2][i] = "(1)";
    t.quadrant_label[kBaseQuadrantRow][i] = "(1)";
  }
  return t;
}

// Puts one point at base + |mdo|. The MDO is indexed by chart k but the quadrant base by row, and
// for chart 0 these differ: its quadrants are kept in kBaseQuadrantRow, so both indexes have to be
// passed.
void place(SpeculumTable& t, int k, int row, int i, double base, double mdo) {
  t.quadrant_base[row][i] = base;
  t.mdo(k, i) = mdo;
}

TEST(MundaneAspects, PairsAnglesAndLimit) {
  struct Case {
    const char* name;
    void (*arrange)(SpeculumTable&);
    double orb;
    std::vector<std::pair<int, int>> hits;
  };
  const Case cases[] = {
      {"nothing within the orb", [](SpeculumTable&) {}, 0.5, {}},
      {"exact opposition",
       [](SpeculumTable& t) {
         // 0 + 10 = 10 against 180 + |-10| = 190, which is 180 apart. Adding the signed MDO would
         // give 170 and a separation of 160, so this case also guards the absolute value.
         place(t, 2, 2, 1, 0, 10);
         place(t, 0, kBaseQuadrantRow, 2, 180, -10);
       },
       0.5,
       {{1, 2}}},
      {"the same point is never paired",
       [](SpeculumTable& t) {
         // Both positions are 10, an exact conjunction, so only the rule against pairing a point
         // with itself keeps the list empty.
         place(t, 2, 2, 1, 0, 10);
         place(t, 0, kBaseQuadrantRow, 1, 0, 10);
       },
       0.5,
       {}},
      {"a difference beyond 180 turns the other way",
       [](SpeculumTable& t) {
         // 270 + 80 = 350 against 80.25 differs by 269.75. Turned the other way that is 90.25, a
         // quarter of a degree from the square.
         place(t, 2, 2, 3, 270, 80);
         place(t, 0, kBaseQuadrantRow, 4, 0, -80.25);
       },
       0.5,
       {{3, 4}}},
      {"the orb is inclusive",
       [](SpeculumTable& t) {
         // 90 + 20.5 = 110.5 against 200 is 89.5 apart, exactly the orb of 0.5 away from 90. These
         // values are exact in binary, so the test for equality is reliable.
         place(t, 2, 2, 5, 90, 20.5);
         place(t, 0, kBaseQuadrantRow, 6, 180, 20);
       },
       0.5,
       {{5, 6}}},
  };
  for (const Case& c : cases) {
    SpeculumTable t = mundane_table();
    c.arrange(t);
    const std::vector<MundaneAspect> hits = find_mundane_aspects(t, 2, 0, kAngles, c.orb);
    std::vector<std::pair<int, int>> found;
    for (const MundaneAspect& h : hits) found.emplace_back(h.transit_point, h.base_point);
    EXPECT_EQ(found, c.hits) << c.name;
  }
  // 45 degrees apart with an orb of 50: 0 and 90 both match every pair; the search ends at 14.
  const std::vector<MundaneAspect> wide = find_mundane_aspects(mundane_table(), 2, 0, kAngles, 50);
  // Transit point 1 skips base point 1 and gives two hits with each later base point, so seven
  // pairs (base points 2 to 8) fill the list before transit point 2 is reached.
  ASSERT_EQ(wide.size(), 14u);
  EXPECT_EQ(wide[0].transit_point, 1);
  EXPECT_EQ(wide[0].base_point, 2);
  EXPECT_EQ(wide[1].base_point, 2) << "one pair, two angles";
  EXPECT_EQ(wide[13].transit_point, 1);
  EXPECT_EQ(wide[13].base_point, 8);
}

TEST(MundaneAspects, HitLine) {
  TransitFixture f;
  SpeculumTable t = mundane_table();
  place(t, 2, 2, 1, 90, 12.5);
  t.quadrant_label[2][1] = "(2)";
  // 3 degrees 59.6 minutes rounds to 60 minutes, which must carry into the degrees and print as 4
  // degrees 00, not 3 degrees 60. The minus sign does not appear in the line.
  place(t, 0, kBaseQuadrantRow, 13 - 1, 270, -3.0 - 59.6 / 60);
  t.quadrant_label[kBaseQuadrantRow][12] = "(4)";
  EXPECT_EQ(mundane_position(t, 2, 2, 1), 102.5);
  EXPECT_EQ(mundane_hit_line(f.state.chart.angle, f.state.names, t, 2, 0, {1, 12}),
            "SU 12" + kDeg + "30' (2) - PA  4" + kDeg + "00' (4)");
}

TEST(SpeculumComputeBodies, OwnLatitudeAndRamcCuspsKept) {
  TransitFixture f;
  f.setup();
  ChartState& chart = f.state.chart;
  ChartRecord& r = chart.record(2);
  // Moves ramc_rad 1.5 degrees away from ramc, so the comparison below fails if the bodies are
  // computed from the uncorrected degrees.
  r.ramc_rad = (r.ramc + 1.5) * DEG;
  // A marker value that no calculation put there: if the body loop ran on into the cusps, it would
  // be overwritten.
  chart.positions.OA(2, kPointMC) = 123;
  chart.K = 2;
  speculum_compute_bodies(chart, f.tables.speculum);
  for (int i : {1, 7, 12}) {
    const SpeculumPoint p = speculum_point(chart.positions.RA(2, i), chart.positions.DE(2, i),
                                           r.ramc_rad, r.latitude_rad, std::tan(r.latitude_rad));
    EXPECT_EQ(chart.positions.OA(2, i), p.oa) << i;
    EXPECT_EQ(f.tables.speculum.mdo(2, i), p.mdo) << i;
  }
  EXPECT_EQ(chart.positions.OA(2, kPointMC), 123) << "the cusps keep the frame's values";
}

// Item 6 on the loaded radix and event.
struct MdoRun : ::testing::Test {
  TransitFixture f{6};
  void SetUp() override { f.setup(); }
  const std::vector<std::string>& frames() { return f.t.backend.frames(); }
  std::string frame_row(size_t frame, int row) {
    return testing_support::frame_row(frames().at(frame), row);
  }
};

TEST_F(MdoRun, CurrentScreen) {
  // 300 is the orb in minutes, the five degrees that fill the list below; m then leaves for the
  // menu.
  f.keys("300\nm");
  mdo_transits_run(f.t.machine, f.state, f.tables);
  EXPECT_FALSE(f.keys_left());
  EXPECT_EQ(f.state.view_mode, kViewMenu);
  EXPECT_EQ(f.at(1, 7, 21), "MDO-TRANSIT , current");
  EXPECT_EQ(f.at(3, 34, 25), std::string(25, ' ')) << "no right-hand labels";
  EXPECT_EQ(f.at(6, 11, 26), "Ra          De       M D O");
  // The stored display text starts with its own seven-character prefix, which is cut off because
  // the screen prints the caption itself.
  EXPECT_EQ(f.at(6, 60, 17), "RAMC : " + f.state.chart.record(2).ramc_display.substr(7));
  EXPECT_EQ(f.at(7, 7, 70), std::string(70, '\xc4'));
  // A point line: name, RA and DE in whole minutes, |MDO| and its quadrant.
  const std::string line = f.at(8, 7, 34);
  EXPECT_EQ(line.substr(0, 3), "SU ");
  EXPECT_EQ(line[6], kDegreeSign);
  EXPECT_EQ(line.substr(9, 4), "'   ");
  EXPECT_TRUE(line[13] == '+' || line[13] == '-');
  EXPECT_EQ(line.substr(19, 3), "'  ");
  EXPECT_EQ(line[25], kDegreeSign);
  EXPECT_EQ(line.substr(28, 3), "' (");
  EXPECT_EQ(line.substr(32, 2), ") ");
  EXPECT_EQ(f.at(19, 7, 3), "PA ");
  EXPECT_EQ(f.at(8, 46, 24), "  ASPECTS         RADIX ");
  EXPECT_EQ(f.at(9, 46, 29), std::string(29, '\xc4'));
  // Five degrees of orb: more than 14 hits, so 14 lines on rows 10 to 23.
  EXPECT_EQ(f.at(23, 59, 3), " - ");
  EXPECT_EQ(f.at(24, 1, 80), std::string(80, ' ')) << "the bar is blanked on leaving";
  // The bar is already gone from the screen here, so it is read from the last recorded frame.
  const std::string bar = frame_row(frames().size() - 1, 24);
  EXPECT_EQ(bar, "       HARDCOPY ---> [PrtSc]    PRENATAL ---> P    Correction RAMC ---> C");
}

TEST_F(MdoRun, PrenatalScreenAndCorrections) {
  // Corrections are typed packed, as degrees, then two digits of minutes and two of seconds: -0.30
  // is minus half a degree, and 1.3045 is 1 + 30/60 + 45/3600 = 1.5125 degrees. The first applies
  // to the current chart, the second, after p, to the prenatal one.
  f.keys("30\nc-0.30\n");
  f.keys(
      "p"
      "c1.3045\n"
      "m");
  const double ramc2 = f.state.chart.record(2).ramc, ramc3 = f.state.chart.record(3).ramc;
  const double ra = f.state.chart.positions.RA(2, 1);
  mdo_transits_run(f.t.machine, f.state, f.tables);
  EXPECT_FALSE(f.keys_left());
  const ChartState& chart = f.state.chart;
  EXPECT_NEAR(chart.record(2).ramc_rad, (ramc2 - 0.5) * DEG, 1e-12);
  EXPECT_NEAR(chart.record(3).ramc_rad, (ramc3 + 1.5125) * DEG, 1e-12);
  EXPECT_EQ(chart.record(2).ramc, ramc2) << "the RAMC in degrees stays";
  EXPECT_EQ(chart.positions.RA(2, 1), ra);
  EXPECT_EQ(f.at(1, 7, 22), "MDO-TRANSIT , prenatal");
  EXPECT_EQ(f.at(3, 34, 22), "pren.date : 03/10/1960");
  // The longer caption takes 13 characters from column 54 and the plain one 7 from column 60, so
  // the value begins in column 67 either way.
  EXPECT_EQ(f.at(6, 54, 13), "corr. RAMC : ") << "six columns further left";
  // The frames: the corrected current screen, the prenatal screen and its bar.
  bool corrected_current = false, prenatal_bar = false, typed = false;
  // The screen ends on the prenatal view, so the earlier states are looked for in all frames,
  // without relying on the position of any one frame.
  for (size_t i = 0; i < frames().size(); ++i) {
    corrected_current |= frame_row(i, 1).find("current") != std::string::npos &&
                         frame_row(i, 6).find("corr. RAMC : ") == 53;
    prenatal_bar |=
        frame_row(i, 24) == "       HARDCOPY ---> [PrtSc]    Correction RAMC ---> C    MENU ---> M";
    typed |= frame_row(i, 22).substr(0, 34) == "      delta RAMC (pren.) = 1.3045";
  }
  EXPECT_TRUE(corrected_current);
  EXPECT_TRUE(prenatal_bar);
  EXPECT_TRUE(typed);
}

TEST_F(MdoRun, SecondVisitStartsUncorrected) {
  f.keys("30\nc1\nm");
  mdo_transits_run(f.t.machine, f.state, f.tables);
  // Kept to prove that the first visit's correction really moved the MDO; otherwise the inequality
  // after the second visit would say nothing.
  const double corrected = f.tables.speculum.mdo(2, 1);
  f.keys("30\nm");
  mdo_transits_run(f.t.machine, f.state, f.tables);
  const ChartRecord& r = f.state.chart.record(2);
  EXPECT_EQ(r.ramc_rad, r.ramc * DEG);
  EXPECT_NE(f.tables.speculum.mdo(2, 1), corrected);
  EXPECT_EQ(f.at(6, 60, 7), "RAMC : ");
}

TEST_F(MdoRun, PrenatalRequestFromTheTransitsTurnsCIntoThePrenatalView) {
  f.state.prenatal_requested = 1;
  // With the request set, c must switch the view without prompting, which leaves m to end the run.
  // The flag is used up by that one c.
  f.keys("30\ncm");
  mdo_transits_run(f.t.machine, f.state, f.tables);
  EXPECT_FALSE(f.keys_left()) << "no correction was asked for";
  EXPECT_EQ(f.state.prenatal_requested, 0);
  EXPECT_EQ(f.at(1, 7, 22), "MDO-TRANSIT , prenatal");
  const ChartRecord& r = f.state.chart.record(2);
  EXPECT_EQ(r.ramc_rad, r.ramc * DEG);
}

TEST(CorrectRamcInput, PackedCorrectionsFromTheComputedRamc) {
  struct Case {
    int k;
    const char* typed;
    double ramc;
    double corrected;
    const char* prompt;
    std::string text;
  };
  // The last four cases leave the range and come back by whole turns: 359.5 + 1 = 360.5 becomes
  // 0.5, and 195.4 - 600 = -404.6 becomes 315.4 after two turns.
  const Case cases[] = {
      {2, "-0.30\n", 100, 99.5, "delta RAMC (curr.) = ", " 99" + kDeg + "30'00\""},
      {3, "1.3045\n", 100, 101.5125, "delta RAMC (pren.) = ", "101" + kDeg + "30'45\""},
      // A sum outside [0, 360) is the RAMC a whole number of turns away.
      {2, "1\n", 359.5, 0.5, "delta RAMC (curr.) = ", "  0" + kDeg + "30'00\""},
      {2, "-1\n", 0.25, 359.25, "delta RAMC (curr.) = ", "359" + kDeg + "15'00\""},
      {3, "-600\n", 195.4, 315.4, "delta RAMC (pren.) = ", "315" + kDeg + "24'00\""},
      {2, "300\n", 195.4, 135.4, "delta RAMC (curr.) = ", "135" + kDeg + "24'00\""},
  };
  for (const Case& c : cases) {
    TransitFixture f{6};
    f.setup();
    ChartRecord& r = f.state.chart.record(c.k);
    // Overwrites the RAMC that setup computed, so the expected sums do not depend on the loaded
    // chart.
    r.ramc = c.ramc;
    f.keys(c.typed);
    correct_ramc_input(f.t.machine, f.state, f.tables, c.k);
    EXPECT_NEAR(r.ramc_rad, c.corrected * DEG, 1e-12) << c.typed;
    EXPECT_EQ(r.ramc, c.ramc) << c.typed;
    EXPECT_EQ(r.ramc_display, "corr. RAMC : " + c.text) << c.typed;
    EXPECT_EQ(f.tables.column_shift, 6);
    EXPECT_EQ(f.at(22, 7, 21), c.prompt);
    // A filled label shows that the prompt also recomputed the speculum row of the corrected
    // chart, not just its RAMC.
    EXPECT_FALSE(f.tables.speculum.quadrant_label[c.k][1].empty()) << "quadrants of row " << c.k;
  }
}

TEST(CorrectRamcInput, CorrectionsNamingTheSameRamcGiveTheSameScreen) {
  // 300, -60, 660 and -420 all take the RAMC 195.4 to 135.4.
  std::vector<std::string> screens;
  for (const char* typed : {"-60\n", "300\n", "660\n", "-420\n"}) {
    TransitFixture f{6};
    f.setup();
    ChartRecord& r = f.state.chart.record(2);
    r.ramc = 195.4;
    f.keys(typed);
    correct_ramc_input(f.t.machine, f.state, f.tables, 2);
    // Compared as displayed text, because the four sums may differ in their last binary digits
    // although they name the same angle.
    std::string shown = r.ramc_display;
    for (int i = 1; i <= 12; ++i) {
      const double mdo = f.tables.speculum.mdo(2, i);
      EXPECT_LE(std::fabs(mdo), 180) << typed << " point " << i;
      format_angle(f.state.chart.angle, mdo, 0, f.state.names);
      shown += " " + f.state.chart.angle.texts.unsigned_text +
               f.tables.speculum.quadrant_label[2][static_cast<size_t>(i)];
    }
    screens.push_back(shown);
  }
  for (size_t i = 1; i < screens.size(); ++i) EXPECT_EQ(screens[i], screens[0]) << i;
}

}  // namespace
}  // namespace kiro::transits
