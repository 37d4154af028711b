/*
 * Checks how the transits program is put together: the column layout of its progress display, the
 * loading of the base chart's planets, the export of the derived charts, the menu hooks and the
 * dispatch by menu item. Most tests run on a TransitFixture, whose drive holds the chart files;
 * they queue keys, call one routine, then read the screen, the drive and the shared state. Two
 * flags carry state between calls: derived_ready, which opens the export, and prenatal_ready,
 * which keeps the prenatal chart until an event entry clears it.
 */
#include "programs/transits/program.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/failure.h"
#include "programs/transits/base_chart.h"
#include "tests/transits/transit_fixture.h"
#include "transit_aspects/transit_planets.h"

namespace kiro::transits {

using namespace transit_aspects;

namespace {

// The expected columns step by 13. A base title below item 5 stands at 13 * chart + 51, so chart 1
// gives 64; the other titles stand at 13 * progress column + 22, so column 2 gives 48, one to the
// right of its names at 47.
TEST(TransitPlanetForm, ProgressTitleColumn) {
  struct Case {
    short item;
    short chart;
    short progress_column;
    int column;
    // Cases that give no fifth value expect the title on row 3.
    int row = 3;
  };
  const Case cases[] = {
      {1, 0, 1, 51},
      {4, 1, 1, 64},  // below item 5 a base chart's title follows the chart
      {5, 0, 1, 35},
      {7, 1, 1, 35},  // otherwise the progress column
      // The derived charts keep the columns above their names, below item 5 one row lower,
      // clear of the base chart's title.
      {1, 2, 2, 48, 4},
      {4, 3, 3, 61, 4},
      {5, 2, 2, 48},
      {6, 3, 3, 61},
  };
  for (const Case& c : cases) {
    DeskState state;
    state.menu.item = c.item;
    state.chart.K = c.chart;
    const PlanetForm form = transit_planet_form(state);
    EXPECT_EQ(form.progress.title.at(c.progress_column, c.chart), c.column)
        << c.item << " " << c.chart;
    EXPECT_EQ(form.progress.title_row, c.row) << c.item << " " << c.chart;
    EXPECT_EQ(form.progress.names.at(c.progress_column, c.chart), 13 * c.progress_column + 21);
    EXPECT_EQ(form.derived_ready_value, kTransitChartsReady);
    EXPECT_EQ(form.timing.clock, SampleClock::kSplitEpoch);
    EXPECT_EQ(form.timing.back, 0.02);
  }
  // With no second argument the form takes the transit defaults checked above. An argument
  // replaces them as a whole: the empty timing here gives the clock kEpochLess, not kSplitEpoch.
  DeskState state;
  const PlanetForm progressions = transit_planet_form(state, {.derived_ready = 4, .timing = {}});
  EXPECT_EQ(progressions.derived_ready_value, 4);
  EXPECT_EQ(progressions.timing.clock, SampleClock::kEpochLess);
}

// The drive starts without a planet file, so the first load computes the positions and writes one,
// and the second load reads it. The charts value picks the base: 7 gives chart 0 and the RADIX
// file, 8 gives chart 1 and the EPOCH file.
TEST(LoadOrComputePlanets, FlagAndBaseSpeculum) {
  struct Case {
    int charts;
    int base;
    const char* file;
    const char* title;
  };
  for (const Case& c :
       {Case{7, 0, "PL_RADIX.SEQ", "RADIX "}, Case{8, 1, "PL_EPOCH.SEQ", "EPOCH "}}) {
    TransitFixture f(5, c.charts);
    ASSERT_EQ(f.state.base_chart, c.base);
    load_base_planets(f.t.machine, f.state, f.tables);
    EXPECT_EQ(f.tables.computed_at_load, 1) << c.file;
    EXPECT_EQ(f.state.menu.positions_stored, 1) << c.file;
    EXPECT_TRUE(f.t.drive.exists(c.file)) << c.file;
    EXPECT_EQ(f.at(3, 35, 6), c.title) << c.file;
    EXPECT_EQ(f.state.chart.K, c.base) << c.file;
    const double mdo = f.tables.speculum.mdo(c.base, 1);
    // A value that was 0 from the start would make the zeroing below prove nothing.
    EXPECT_NE(mdo, 0) << c.file;
    // Spoiling the cell before the second load shows that the speculum is rebuilt even when the
    // positions come from the file.
    f.tables.speculum.mdo(c.base, 1) = 0;
    load_base_planets(f.t.machine, f.state, f.tables);
    EXPECT_EQ(f.tables.computed_at_load, 0) << "read from " << c.file;
    EXPECT_EQ(f.tables.speculum.mdo(c.base, 1), mdo) << "the base speculum at every load";
  }
}

TEST(TransitPairExport, CodeSevenOnceTheChartsAreReady) {
  TransitFixture f;
  f.setup();
  const pc::Files& files = f.t.machine.files();
  const PairExport pair = transit_pair_export();
  // The setup has made the derived charts ready, so the flag is taken back to see the export
  // without them: the base file alone is written and the export code stays at nothing.
  f.state.ephemeris.derived_ready = 0;
  write_haus0_file(files, f.state, pair);
  EXPECT_TRUE(f.t.drive.exists("HAUS0.IPH"));
  EXPECT_FALSE(f.t.drive.exists("HAUS7.IPH"));
  EXPECT_FALSE(f.t.drive.exists("COKE.SEQ"));
  EXPECT_EQ(f.state.export_code, kExportNothing);

  f.state.ephemeris.derived_ready = kTransitChartsReady;
  write_haus0_file(files, f.state, pair);
  // The second call repeats the export with the same state; COKE.SEQ must still hold a single
  // entry.
  write_haus0_file(files, f.state, pair);
  EXPECT_EQ(f.state.export_code, kTransitExportCode);
  EXPECT_EQ(f.t.drive.read("COKE.SEQ"), " 7\r\n") << "logged once";
  // Chart 2 goes to the first file and chart 3 to the second. An empty line comes first, so line i
  // holds the longitude of point i: 1 + 18 = 19 lines.
  for (auto [name, k] : {std::pair{"HAUS7.IPH", 2}, std::pair{"HAUS71.IPH", 3}}) {
    const std::vector<std::string> lines = lines_of(f.t.drive.read(name));
    ASSERT_EQ(lines.size(), 19u) << name;
    EXPECT_EQ(lines[0], "") << name;
    for (int i = 1; i <= 18; ++i) {
      EXPECT_EQ(pc::number_value(lines[i]), f.state.chart.positions.LON(k, i)) << name << " " << i;
    }
  }
}

TEST(TransitsProgram, ItemsStartupEventEntryAndGraphicPrompt) {
  TransitsState tables;
  const MenuProgram program = menu_program(tables);
  for (int item = 1; item <= 7; ++item) {
    EXPECT_EQ(program.own_items[static_cast<size_t>(item)], item == 5 || item == 6) << item;
  }
  EXPECT_TRUE(program.startup.mundane_aspects);
  EXPECT_TRUE(program.event_entry.reset_drawing_files);
  DeskState state;
  // The hook is given only the desk state, yet it clears a flag in tables. The program therefore
  // keeps hold of the tables passed to menu_program, and they must outlive it.
  tables.prenatal_ready = 1;
  program.event_entry.on_box_drawn(state);
  EXPECT_EQ(tables.prenatal_ready, 0);
  testing_support::TestMachine t;
  // The prompt is drawn before the exception leaves, so its text and colours can still be read
  // from the screen.
  EXPECT_THROW(graphic_prompt_exit(t.machine, program.graphic), pc::ProgramEnd);
  EXPECT_EQ(t.machine.screen().text_at(10, 18, 27), " PLEASE INPUT << ZEPHON >> ");
  EXPECT_EQ(t.machine.screen().cell(10, 18).attr, pc::make_attr(14, 1));
}

TEST(TransitDispatch, ByMenuAndPrenatalChartsOncePerEvent) {
  struct Case {
    double menu;
    const char* keys;
    const char* shown;  // row 1 from column 7 afterwards
  };
  const Case cases[] = {
      {5, "pm", "TRANSITS current"},
      {6, "30\nm", "MDO-TRANSIT , current"},
      {3, "", ""},  // the derived charts alone
  };
  // Whatever the item, the dispatch must leave both ready flags set and use up exactly the keys it
  // was given.
  for (const Case& c : cases) {
    TransitFixture f(c.menu);
    f.keys(c.keys);
    transit_dispatch(f.t.machine, f.state, f.tables);
    EXPECT_FALSE(f.keys_left()) << c.menu;
    EXPECT_EQ(f.tables.prenatal_ready, 1) << c.menu;
    EXPECT_EQ(f.state.ephemeris.derived_ready, kTransitChartsReady) << c.menu;
    const std::string shown = c.shown;
    EXPECT_EQ(f.at(1, 7, static_cast<int>(shown.size())), shown) << c.menu;
  }

  TransitFixture f;
  TransitsState& tables = f.tables;
  const MenuProgram program = menu_program(tables);
  f.keys("m");
  transit_dispatch(f.t.machine, f.state, tables);
  // -1 is no longitude a calculation would give, so it marks the cell: if it is still there after
  // a dispatch, the prenatal chart was kept.
  f.state.chart.positions.LON(kChartPrenatal, kPointSun) = -1;
  f.keys("m");
  transit_dispatch(f.t.machine, f.state, tables);
  EXPECT_EQ(f.state.chart.positions.LON(kChartPrenatal, kPointSun), -1) << "not computed again";
  // The event data are the same as before; the flag cleared by this hook is enough to bring the
  // calculation back.
  program.event_entry.on_box_drawn(f.state);
  f.keys("m");
  transit_dispatch(f.t.machine, f.state, tables);
  EXPECT_NE(f.state.chart.positions.LON(kChartPrenatal, kPointSun), -1)
      << "computed for the new event";
}

}  // namespace
}  // namespace kiro::transits
