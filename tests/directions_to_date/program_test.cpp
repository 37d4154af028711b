// The result menu's own keys and the ones it hands to the main loop, the menu left standing
// after a hardcopy, and the working speculum of a chart.
#include "programs/directions_to_date/program.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "engine/angles.h"
#include "platform/failure.h"
#include "results/speculum.h"
#include "tests/support/test_support.h"

namespace kiro::directions_to_date {

using namespace results;

namespace {

using testing_support::TestMachine;

// What pd_result_menu did with a key script: the key returned, or the program handed over to
// (empty when the program ended).
struct MenuOutcome {
  // Exactly one of the three members is filled, because a normal return, the ProgramStart handler
  // and the ProgramEnd handler exclude one another.
  std::optional<int> key;
  std::optional<std::string> started;
  bool ended = false;
};

// The menu reports a hand-over and an end by throwing, so both are turned into plain values that a
// table row can be compared with; an exception of another type passes through and fails the test.
MenuOutcome run_menu(TestMachine& t, DirectionsToDateState& s) {
  MenuOutcome out;
  try {
    out.key = pd_result_menu(t.machine, s);
  } catch (const pc::ProgramStart& start) {
    out.started = start.program;
  } catch (const pc::ProgramEnd&) {
    out.ended = true;
  }
  return out;
}

TEST(ResultMenu, ServesItsKeysAndReturnsTheOthers) {
  struct Case {
    std::string keys;
    std::optional<int> key;
    std::optional<std::string> started;
    bool ended;
  };
  const Case cases[] = {
      {"h", 'H', {}, false},        {"c", 'C', {}, false}, {"i", 'I', {}, false},
      {"s", 'S', {}, false},        {"R", 'R', {}, false}, {"\x1b", 27, {}, false},
      {"\rq", 'Q', {}, false},  // RETURN draws the menu again and takes the next key
      {"n", {}, "KIRO.EXE", false}, {"E", {}, {}, true},
  };
  for (const Case& c : cases) {
    // A new machine and state for each row keep the screen, unread keys and menu_standing of one
    // script from reaching the next.
    TestMachine t(c.keys);
    DirectionsToDateState s;
    const MenuOutcome out = run_menu(t, s);
    EXPECT_EQ(out.key, c.key) << c.keys;
    EXPECT_EQ(out.started, c.started) << c.keys;
    EXPECT_EQ(out.ended, c.ended) << c.keys;
  }
}

TEST(ResultMenu, StandsAfterHardcopyAndIsLeftOnTheScreenByEnd) {
  TestMachine t("c");
  DirectionsToDateState s;
  pc::Screen& screen = t.machine.screen();
  screen.locate(1, 1);
  screen.print("LISTING");
  // With the flag set the menu goes straight to its key. The marker in row 1 proves it: drawing
  // the menu blanks that row, as the second half of the test shows.
  s.menu_standing = 1;
  EXPECT_EQ(run_menu(t, s).key, 'C');
  EXPECT_EQ(screen.text_at(1, 1, 7), "LISTING") << "the standing menu is not drawn again";
  EXPECT_EQ(s.menu_standing, 0);

  // The first call used up the flag, so this call on the same machine does draw the menu.
  t.backend.add_keys("e");
  s.mode = kModeStar;
  EXPECT_TRUE(run_menu(t, s).ended);
  EXPECT_EQ(screen.text_at(11, 20, 12), "    New STAR") << "E leaves the menu on the screen";
  EXPECT_EQ(screen.text_at(1, 1, 7), "       ");
}

TEST(WorkingSpeculum, PointsOneToTwelveOfTheChartCuspsAsTheFrameLeftThem) {
  TestMachine t;
  ChartState chart;
  chart.K = kChartEpoch;
  ChartRecord& r = chart.record(kChartEpoch);
  r.latitude_rad = 45.75 * DEG;
  r.ramc_rad = 328 * DEG;
  PositionTable& pos = chart.positions;
  for (int i = 1; i <= kPointFortune; ++i) {
    pos.RA(1, i) = 30.0 * i - 7;
    // The sine takes i in radians, which merely scatters the declinations within ±20°. At latitude
    // 45.75°, tan 20° times tan 45.75° is about 0.37, below 1, so each point has an ascensional
    // difference.
    pos.DE(1, i) = 20 * std::sin(i);
  }
  pos.OA(1, kPointMC) = 328;
  // The tangent of 45.75° is about 1.0265, so this 1.0274 would change if the Ascendant's pole
  // were computed anew.
  pos.POLE(1, kPointAsc) = 1.0274;
  working_speculum(t.machine.screen(), chart);
  for (int i = 1; i <= kPointFortune; ++i) {
    const SpeculumPoint p = speculum_point(pos.RA(1, i), pos.DE(1, i), r.ramc_rad, r.latitude_rad,
                                           std::tan(r.latitude_rad));
    EXPECT_DOUBLE_EQ(pos.OA(1, i), p.oa) << i;
    EXPECT_DOUBLE_EQ(pos.POLE(1, i), p.pole_tangent) << i;
  }
  EXPECT_EQ(pos.OA(1, kPointMC), 328);
  EXPECT_EQ(pos.POLE(1, kPointAsc), 1.0274);
  const pc::Screen& screen = t.machine.screen();
  EXPECT_EQ(screen.text_at(16, 16, 16), "WORKING SPECULUM");
  EXPECT_EQ(screen.text_at(16, 66, 3), "OK ") << "column 13K + 53";
}

}  // namespace
}  // namespace kiro::directions_to_date
