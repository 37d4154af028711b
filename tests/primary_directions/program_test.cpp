/*
 * Feeds typed keys to the positions and speculum pages and reads back the screen cells and the
 * printer's file, then checks the files exported for the charts and the settings the menu program
 * is built with. The page tests run the loop on scripted keys until M or C leaves it; the last
 * drawn screen stays readable afterwards. The export test calls one writer before and after the
 * directions are marked as copied, so its steps depend on their order and on the state left by the
 * earlier call.
 */
#include "programs/primary_directions/program.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desk/export_files.h"
#include "platform/failure.h"
#include "tests/primary_directions/fixture.h"
#include "tests/support/test_support.h"

namespace kiro::primary_directions {

using namespace results;

namespace {

using testing_support::TestMachine;

// Counts positions listings by their column header. The line is compared whole, so an extra blank
// or a carriage return at its end would leave that listing uncounted.
int printed_positions(const std::vector<std::string>& printed) {
  int n = 0;
  for (const std::string& l : printed)
    n += l == "           LONG          LAT          RA          DE";
  return n;
}

TEST(PositionsPageLoop, BarPagesAndPrinting) {
  struct Case {
    const char* keys;
    const char* bar;  // row 24 from column 10 when the loop was left
    int printed;      // positions listings printed
    const char* title;
  };
  // The last key of a case only leaves the loop, so the bar checked is the one set by the keys
  // before it. In "xc" the x changes nothing and the first bar stays; in "shc" H prints the
  // positions listing although the speculum page and its bar remain on screen.
  const Case cases[] = {
      {"m", " POSITIONS ---> P     SPECULUM ---> S     MENU ---> M ", 0, ""},
      {"xc", " POSITIONS ---> P     SPECULUM ---> S     MENU ---> M ", 0, ""},
      {"hm", " HARDCOPY ---> H     SPECULUM ---> S     MENU ---> M ", 1, ""},
      {"pm", " HARDCOPY ---> H     SPECULUM ---> S     MENU ---> M ", 0, "RADIX  PLANETS"},
      {"sm", " HARDCOPY ---> [PrtSc]     POSITIONS ---> P     MENU ---> M ", 0,
       "S P E C U L U M  , RADIX "},
      {"shc", " HARDCOPY ---> [PrtSc]     POSITIONS ---> P     MENU ---> M ", 1,
       "S P E C U L U M  , RADIX "},
      {"spm", " HARDCOPY ---> H     SPECULUM ---> S     MENU ---> M ", 0, "RADIX  PLANETS"},
  };
  for (const Case& c : cases) {
    // A new fixture and machine for each case keep the printed listings and screen of one key
    // sequence out of the next.
    PrimaryDirectionsFixture f;
    TestMachine t(c.keys);
    positions_page_loop(t.machine, f.state, f.tables);
    const pc::Screen& s = t.machine.screen();
    const std::string bar = c.bar;
    EXPECT_EQ(s.text_at(24, 10, static_cast<int>(bar.size())), bar) << c.keys;
    const std::vector<std::string> printed =
        lines_of(read_file(t.drive.printer()), LineEnd::kKeepCr);
    EXPECT_EQ(printed_positions(printed), c.printed) << c.keys;
    EXPECT_EQ(s.text_at(2, 7, static_cast<int>(std::string(c.title).size())), c.title) << c.keys;
  }
}

TEST(PositionsPageLoop, PositionsPage) {
  PrimaryDirectionsFixture f;
  TestMachine t("pm");
  positions_page_loop(t.machine, f.state, f.tables);
  const pc::Screen& s = t.machine.screen();
  EXPECT_EQ(s.text_at(2, 34, 9), "POSITIONS");
  EXPECT_EQ(s.text_at(4, 7, 23), "RADIX RAMC : 100" + kDeg + "00'00\"");
  EXPECT_EQ(s.text_at(5, 1, 58), std::string(58, ' ')) << "the other fields are empty";
  EXPECT_EQ(s.text_at(6, 7, 70), std::string(70, '\xc4'));
  EXPECT_EQ(
      s.text_at(7, 1, 80),
      std::string(11, ' ') + "LONG          LAT          RA          DE" + std::string(28, ' '))
      << "no RAMC text at column 60";
  EXPECT_EQ(s.text_at(8, 7, 70), std::string(70, '\xc4'));
  // Body i stands in row 8 + i: the Sun, point 1 at longitude 10, is in row 9 as 10 degrees of
  // Aries, and point 12 is in row 20.
  EXPECT_EQ(s.text_at(9, 7, 13), "SU 10AR00'00\"");
  EXPECT_EQ(s.text_at(9, 60, 12), "PLACE: PARIS");
  EXPECT_EQ(s.text_at(20, 7, 3), "PA ");
  EXPECT_EQ(s.text_at(15, 62, 3), "MC ");
}

TEST(DirectionsPairExport, CodeOneAtEveryExportOnceTheDirectionsAreCopied) {
  PrimaryDirectionsFixture f;
  TestMachine t;
  const pc::Files& files = t.machine.files();
  // Built while the directed texts are still unset, yet the exports below write the later values,
  // so the pair has to read from the tables and they must outlive it.
  const PairExport pair = directions_pair_export(f.tables);

  // Before any directions page: the base chart alone.
  write_haus0_file(files, f.state, pair);
  EXPECT_TRUE(t.drive.exists("HAUS0.IPH"));
  EXPECT_FALSE(t.drive.exists("HAUS1.IPH"));
  EXPECT_FALSE(t.drive.exists("COKE.SEQ"));
  EXPECT_EQ(f.state.export_code, kExportNothing);
  EXPECT_EQ(f.state.menu.base_exported, 1);

  // After it: the pair with the directed RAMC texts, and a 1 logged at every export.
  f.tables.directions.ramc_texts = {"RAMC DIRECT", "RAMC CONVERSE"};
  f.state.chart.positions.LON(kChartEvent, 1) = 12.5;
  f.state.chart.positions.LON(kChartPrenatal, 18) = 300.25;
  f.tables.directions.copied = kDirectionsCopied;
  // Removed by hand so that a rewrite would show: base_exported is already 1 from the first
  // export.
  std::filesystem::remove(t.drive.drive() / "HAUS0.IPH");
  write_haus0_file(files, f.state, pair);
  write_haus0_file(files, f.state, pair);
  EXPECT_FALSE(t.drive.exists("HAUS0.IPH"))
      << "not rewritten while the record says it holds the base chart";
  EXPECT_EQ(f.state.export_code, kDirectionsExportCode);
  // Two exports leave two lines, so the code is appended to the log and not written over it.
  EXPECT_EQ(t.drive.read("COKE.SEQ"), " 1\r\n 1\r\n");
  const std::vector<std::string> direct = lines_of(t.drive.read("HAUS1.IPH"), LineEnd::kKeepCr);
  const std::vector<std::string> converse = lines_of(t.drive.read("HAUS11.IPH"), LineEnd::kKeepCr);
  ASSERT_EQ(direct.size(), 19u);
  ASSERT_EQ(converse.size(), 19u);
  EXPECT_EQ(direct[0], "RAMC DIRECT\r");
  EXPECT_EQ(direct[1], " 12.5\r");
  EXPECT_EQ(converse[0], "RAMC CONVERSE\r");
  EXPECT_EQ(converse[18], " 300.25\r");
}

TEST(PrimaryDirectionsProgram, ItemsGraphicPromptAndFrame) {
  PrimaryDirectionsState tables;
  const MenuProgram program = menu_program(tables);
  for (int item = 1; item <= 7; ++item) {
    EXPECT_EQ(program.own_items[static_cast<size_t>(item)], item <= 2) << "item " << item;
  }
  EXPECT_FALSE(program.frame.cusp_frame);
  TestMachine t;
  // The prompt leaves by an exception, and the machine outlives it, so the screen can still be
  // read below.
  EXPECT_THROW(graphic_prompt_exit(t.machine, program.graphic), pc::ProgramEnd);
  EXPECT_EQ(t.machine.screen().text_at(10, 28, 27), " PLEASE INPUT << ZEPHON >> ");
  EXPECT_EQ(t.machine.screen().cell(10, 28).attr, pc::make_attr(14, 1));
}

}  // namespace
}  // namespace kiro::primary_directions
