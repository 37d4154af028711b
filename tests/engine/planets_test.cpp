/*
 * Runs the planet computation against an in-memory machine and checks what it leaves behind:
 * positions in the chart state, progress text on the screen, planet files on the drive and the
 * flags of the ephemeris. The chart index K, set before each call, decides together with the
 * selector which charts are computed, and it also names the file that is written or read. Tests
 * that call compute_planets_for_chart directly first load the fundamental arguments; calls to
 * compute_planets are made without that step. Each test gets a fresh fixture, so no file or screen
 * text carries over.
 */
#include "engine/planets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/failure.h"
#include "tests/engine/engine_fixtures.h"
#include "tests/support/test_support.h"

namespace kiro {
namespace {

using testing_engine::program_names;
using testing_engine::set_instant;

class PlanetsTest : public ::testing::Test {
 protected:
  PlanetsTest() {
    names.ChartTitles = {"RADIX ", "EPOCH ", "DIRECT", "CONVERS"};
    // Four different instants, so that each chart's positions are its own.
    for (int k = 0; k < kChartCount; ++k) set_instant(s, k, 2451545.5 + 400 * k, 6, 60);
  }
  pc::Screen& screen() { return tm.machine.screen(); }
  std::string at(int row, int col, int n) { return screen().text_at(row, col, n); }
  // The names SUN to PLU down rows 5 to 14 at a column.
  void expect_names_at(int col, const char* what) {
    for (int b = 1; b <= kBodyCount; ++b) {
      EXPECT_EQ(at(b + 4, col, 3), names.PointNames[b]) << what << ", body " << b;
    }
  }

  // io is built from names and tm, so both must stay declared above it: members are initialized in
  // declaration order.
  NameTables names = program_names();
  testing_support::TestMachine tm;
  EngineIo io{tm.machine.screen(), tm.machine.files(), names};
  ChartState s;
  Ephemeris eph;
  // Set to 1 by compute_planets once a base chart's file is written; the derived charts leave it
  // at 0.
  double positions_stored = 0;
};

struct SelectorCase {
  const char* what;
  // The selector: 7 computes chart 0, 8 chart 1 and 9 both. It has no effect when K is already 2
  // or 3 at the call.
  double charts;
  short chart_at_call;
  // A single base chart leaves K at that chart. A pair leaves K one past its second chart: 2 after
  // charts 0 and 1, 4 after charts 2 and 3.
  short chart_after;
  bool radix_file, epoch_file;
  double stored_after;
  // The derived charts set derived_ready to 7; the base charts leave it at 0.
  double ready_after;
  int computed[kChartCount];  // 1 when the chart's planets are filled
};

TEST_F(PlanetsTest, ChartsComputedByTheSelectorAndTheChartIndex) {
  const SelectorCase cases[] = {
      {"radix", 7, 0, 0, true, false, 1, 0, {1, 0, 0, 0}},
      {"epoch", 8, 0, 1, false, true, 1, 0, {0, 1, 0, 0}},
      {"both from radix", 9, 0, 2, true, true, 1, 0, {1, 1, 0, 0}},
      {"both from epoch", 9, 1, 2, true, true, 1, 0, {1, 1, 0, 0}},
      {"derived from 2", 7, 2, 4, false, false, 0, 7, {0, 0, 1, 1}},
      {"derived from 3, any selector", 9, 3, 4, false, false, 0, 7, {0, 0, 1, 1}},
  };
  for (const SelectorCase& c : cases) {
    testing_support::TestMachine machine;
    EngineIo case_io{machine.machine.screen(), machine.machine.files(), names};
    // A copy of the fixture's state brings the four instants but no positions, so a longitude
    // found later was computed by this case.
    ChartState state = s;
    Ephemeris e;
    double stored = 0;
    state.K = c.chart_at_call;
    eph.progress_column = 1;
    compute_planets(state, e, case_io, c.charts, stored, {});
    EXPECT_EQ(state.K, c.chart_after) << c.what;
    EXPECT_EQ(machine.drive.exists("PL_RADIX.SEQ"), c.radix_file) << c.what;
    EXPECT_EQ(machine.drive.exists("PL_EPOCH.SEQ"), c.epoch_file) << c.what;
    EXPECT_FALSE(machine.drive.exists("PL_CURR.SEQ")) << c.what;
    EXPECT_FALSE(machine.drive.exists("PL_PREN.SEQ")) << c.what;
    EXPECT_EQ(stored, c.stored_after) << c.what;
    EXPECT_EQ(e.derived_ready, c.ready_after) << c.what;
    for (int k = 0; k < kChartCount; ++k) {
      // A Sun longitude other than 0 marks a chart as filled. The comparison works both ways, so a
      // chart computed without being asked for fails as well.
      EXPECT_EQ(state.positions.LON(k, kPointSun) != 0, c.computed[k] == 1)
          << c.what << ", chart " << k;
    }
    // Loading the arguments makes this value 0.606434, so 0 shows that the default form wiped the
    // arrays when it was done.
    EXPECT_EQ(e.args.value[arg::Lm], 0) << c.what << ": arrays cleared after the computation";
    EXPECT_EQ(e.vectors.DIST[kPointMoon], 0) << c.what;
  }
}

TEST_F(PlanetsTest, ProgressOfOneBaseChart) {
  s.K = kChartRadix;
  eph.progress_column = 1;  // set by the caller for a single chart
  compute_planets(s, eph, io, 7, positions_stored);
  EXPECT_EQ(at(3, 16, 15), "WORKING PLANETS");
  EXPECT_EQ(at(3, 35, 6), "RADIX ");
  // Names stand at 13 * progress column + 21, here 13 * 1 + 21 = 34, and the second sample stands
  // five columns further, at 39.
  expect_names_at(34, "sample 0");
  expect_names_at(39, "sample 1");
  EXPECT_FALSE(screen().cursor_visible());
  // Column 21 is where progress column 0 would put its names.
  EXPECT_EQ(at(5, 21, 3), "   ") << "no other column";
}

TEST_F(PlanetsTest, ProgressOfBothBaseCharts) {
  // While chart 0 is computed its title stands over characters 7 to 12 of the header.
  ChartState first = s;
  // Computing chart 0 by itself stops at the moment to be checked; a run of both charts would
  // already have written the header again.
  first.K = kChartRadix;
  // Progress column 0 puts the title at column 22, inside the header that runs from 16 to 30, so
  // six of its letters are covered.
  eph.progress_column = 0;
  read_fundamental_args(eph.args);
  compute_planets_for_chart(first, eph, io);
  EXPECT_EQ(at(3, 16, 15), "WORKINRADIX ETS");

  testing_support::TestMachine both;
  EngineIo both_io{both.machine.screen(), both.machine.files(), names};
  compute_planets(s, eph, both_io, 9, positions_stored);
  const pc::Screen& sc = both.machine.screen();
  EXPECT_EQ(sc.text_at(3, 16, 15), "WORKING PLANETS") << "the header again for chart 1";
  EXPECT_EQ(sc.text_at(3, 35, 6), "EPOCH ");
  // Two columns of names for each chart: 21 and 26 for chart 0, 34 and 39 for chart 1.
  for (int col : {21, 26, 34, 39}) {
    for (int b = 1; b <= kBodyCount; ++b) {
      EXPECT_EQ(sc.text_at(b + 4, col, 3), names.PointNames[b]) << "column " << col;
    }
  }
}

TEST_F(PlanetsTest, ProgressOfTheDerivedCharts) {
  s.K = kChartEvent;
  // With K at a derived chart the selector 7 does not lead back to the radix: both derived charts
  // are computed.
  compute_planets(s, eph, io, 7, positions_stored);
  EXPECT_EQ(at(3, 48, 6), "DIRECT");
  EXPECT_EQ(at(3, 61, 7), "CONVERS");
  for (int col : {47, 52, 60, 65}) expect_names_at(col, "derived charts");
  EXPECT_EQ(positions_stored, 0) << "no file for the derived charts";
}

// Programs place the display elsewhere: by the chart index at 13K + 51 (title) and
// 13K + 5s + 50 (names), or with the header at column 10 and 13K + 30, 13K + 5s + 28.
TEST_F(PlanetsTest, ProgressLayoutsOfOtherForms) {
  // With K and the progress column both 1, a rule {13, 51} gives 13 + 51 = 64, {13, 50} gives 63,
  // {13, 21} gives 34, {13, 30} gives 43 and {13, 28} gives 41.
  const struct {
    const char* what;
    ProgressLayout layout;
    int header_col, title_col, name_col;
  } cases[] = {
      {"by chart index", {3, 16, 3, {13, 51, true}, 4, {13, 50, true}}, 16, 64, 63},
      {"title by chart index only", {3, 16, 3, {13, 51, true}, 4, {13, 21}}, 16, 64, 34},
      {"header at 10", {3, 10, 3, {13, 30, true}, 4, {13, 28, true}}, 10, 43, 41},
  };
  for (const auto& c : cases) {
    testing_support::TestMachine machine;
    EngineIo case_io{machine.machine.screen(), machine.machine.files(), names};
    ChartState state = s;
    state.K = kChartEpoch;
    Ephemeris e;
    e.progress_column = 1;
    read_fundamental_args(e.args);
    PlanetForm form;
    form.progress = c.layout;
    compute_planets_for_chart(state, e, case_io, form);
    const pc::Screen& sc = machine.machine.screen();
    EXPECT_EQ(sc.text_at(3, c.header_col, 15), "WORKING PLANETS") << c.what;
    EXPECT_EQ(sc.text_at(3, c.title_col, 6), "EPOCH ") << c.what;
    for (int b = 1; b <= kBodyCount; ++b) {
      EXPECT_EQ(sc.text_at(b + 4, c.name_col, 3), names.PointNames[b]) << c.what;
      EXPECT_EQ(sc.text_at(b + 4, c.name_col + 5, 3), names.PointNames[b]) << c.what;
    }
  }
}

TEST_F(PlanetsTest, FormsOfTheDriverGiveTheSamePositions) {
  s.K = kChartRadix;
  read_fundamental_args(eph.args);
  compute_planets_for_chart(s, eph, io);
  // The loop below computes chart 0 of s again, so the reference has to be a copy.
  const ChartState common = s;
  const struct {
    const char* what;
    SampleTiming timing;
  } cases[] = {{"split epoch", {SampleClock::kSplitEpoch, 0.02}},
               {"running day", {SampleClock::kRunningDay, 0.02}}};
  for (const auto& c : cases) {
    Ephemeris e;
    read_fundamental_args(e.args);
    PlanetForm form;
    form.timing = c.timing;
    compute_planets_for_chart(s, e, io, form);
    for (int b = 1; b <= kBodyCount; ++b) {
      // A tolerance and not equality, because each clock forms the sample times by different
      // additions and the last bits may differ.
      EXPECT_NEAR(s.positions.LON(0, b), common.positions.LON(0, b), 1e-8) << c.what << b;
      EXPECT_NEAR(s.positions.LAT(0, b), common.positions.LAT(0, b), 1e-8) << c.what << b;
    }
  }
  // A form that keeps its arrays and sets no ready flag.
  s.K = kChartEvent;
  Ephemeris kept;
  PlanetForm keeping;
  // Replaces the 7 that the derived charts would otherwise leave in derived_ready.
  keeping.derived_ready_value = 0;
  keeping.clear_after = false;
  compute_planets(s, kept, io, 7, positions_stored, keeping);
  EXPECT_EQ(kept.derived_ready, 0);
  EXPECT_EQ(kept.args.value[arg::Lm], 0.606434);
}

TEST_F(PlanetsTest, PlanetFileWrittenAndReadBackBitForBit) {
  s.K = kChartEpoch;
  compute_planets(s, eph, io, 8, positions_stored);
  ASSERT_EQ(positions_stored, 1);
  // Values that the file must carry as they are: tiny, negative, beyond 360.
  s.positions.LAT(kChartEpoch, 9) = 1.2345678901234567e-7;
  // The next double above 360; it needs all 17 digits to survive the trip through text.
  s.positions.LON(kChartEpoch, 10) = 360.00000000000006;
  s.positions.LON(kChartEpoch, 8) = -1e-300;
  // Replaces the file of the computation with the edited values. K is still 1 after selector 8, so
  // the same PL_EPOCH.SEQ is written.
  write_planet_file(s, io, positions_stored);

  const std::string text = tm.drive.read("PL_EPOCH.SEQ");
  size_t lines = 0;
  for (size_t p = text.find("\r\n"); p != std::string::npos; p = text.find("\r\n", p + 2)) {
    ++lines;
  }
  EXPECT_EQ(lines, 10u) << "ten lines, no header, no end mark";
  const std::string sun_line =
      pc::LineBuilder().number(s.positions.LON(kChartEpoch, kPointSun)).zone().number(0).str();
  EXPECT_EQ(text.substr(0, sun_line.size() + 2), sun_line + "\r\n");
  // The latitude 0 prints as three characters, a blank, the digit and a blank, so its field begins
  // three before the end of the line.
  const size_t lat_column = sun_line.size() - 3;
  EXPECT_EQ(sun_line.substr(lat_column), " 0 ") << "the Sun's latitude is written as 0";
  EXPECT_EQ(lat_column % 14, 0u) << "the latitude starts a print zone";
  // Together with the multiple of 14 above, this puts the latitude at column 28 or later.
  EXPECT_GT(lat_column, 14u) << "the longitude fills the first zone: the next one is taken";

  // A fresh state with only K set: what it holds after the read can come from the file alone.
  ChartState back;
  back.K = kChartEpoch;
  read_planet_file(back, io);
  for (int b = 1; b <= kBodyCount; ++b) {
    // Exact equality on purpose, since the file has to return the same doubles, the edited ones
    // included.
    EXPECT_EQ(back.positions.LON(kChartEpoch, b), s.positions.LON(kChartEpoch, b)) << b;
    EXPECT_EQ(back.positions.LAT(kChartEpoch, b), s.positions.LAT(kChartEpoch, b)) << b;
  }
}

// The drive of a new fixture holds no PL_RADIX.SEQ, and the read must throw instead of leaving
// zero positions.
TEST_F(PlanetsTest, MissingPlanetFileIsTheErrorReport) {
  s.K = kChartRadix;
  EXPECT_THROW(read_planet_file(s, io), pc::Failure);
}

// The selector counts only while K is a base chart, so K is set to the radix for the value 6 to be
// examined at all.
TEST_F(PlanetsTest, SelectorOutsideTheChartsIsAProgramFault) {
  s.K = kChartRadix;
  EXPECT_THROW(compute_planets(s, eph, io, 6, positions_stored), pc::Failure) << "a program fault";
}

}  // namespace
}  // namespace kiro
