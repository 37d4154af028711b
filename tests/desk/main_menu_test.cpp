/*
 * Drives the main menu with scripted keys and checks its screen, the menu record and the way it
 * leaves: by ending the program, by starting another, or by returning when the item is the
 * program's own. ends_program and started_program wrap a call so that a test can see the first
 * two. The last test runs the whole loop of job and menu, with files on the drive rewritten
 * between rounds to show what is loaded again.
 */
#include "desk/main_menu.h"

#include <gtest/gtest.h>

#include "engine/angles.h"
#include "tests/desk/desk_fixture.h"

namespace kiro {
namespace {

using desk_testing::DeskFixture;
using desk_testing::ends_program;
using desk_testing::started_program;

// The tertiary lunar return program's menu: item 7 is its own.
MenuProgram tert_program() {
  MenuProgram p;
  // With this set, choosing 7 makes main_menu return to its caller instead of starting a program.
  p.own_items[7] = true;
  p.graphic = {"PLOTAR", 18};
  return p;
}

// A row of the screen with `text` from column `col`.
std::string row_with(int col, const std::string& text) {
  std::string row(static_cast<size_t>(col - 1), ' ');
  row += text;
  row.resize(80, ' ');
  return row;
}

TEST(MainMenu, ScreenCellByCell) {
  DeskFixture f("E");
  // Base chart 1 puts EPOCH into the text of item 1.
  f.state.base_chart = 1;
  ASSERT_TRUE(ends_program([&] { main_menu(f.machine(), f.state, tert_program()); }));

  const std::string B = "\xba";
  const std::string arrow = "----\x1a";
  const std::string blank_row = B + std::string(45, ' ') + B;
  // An item row fills the 45 columns inside the frame: 36 of text, 5 of arrow and 4 of key.
  const char* items[] = {
      "  POSITIONS or SPECULUM of EPOCH    ", "  PRIMARY DIRECTIONS                ",
      "  LUNAR RETURN                      ", "  SECONDARY and TERTIARY DIRECTIONS ",
      "  TRANSITS (current and prenatal)   ", "  MDO's (transit and prenatal)      ",
      "  TERT 1 or 2  LUNAR RETURN Sid.    ", "  MORE EVENTS                       ",
      "  NEW                               ", "  GRAPHIC                           ",
      "  EXIT of Program                   "};
  const char* keys[] = {" 1  ", " 2  ", " 3  ", " 4  ", " 5  ", " 6  ",
                        " 7  ", " M  ", " N  ", " G  ", " E  "};
  // Slot 0 is unused so that the index is the screen row. Items 1 to 7 take rows 8 to 14, the rule
  // row 15 and the four letters rows 16 to 19.
  std::vector<std::string> expected(26, std::string(80, ' '));
  expected[1] = row_with(17, "\xc9" + std::string(45, '\xcd') + "\xbb");
  expected[2] = expected[3] = expected[5] = expected[6] = row_with(17, blank_row);
  expected[4] = row_with(17, B + "   " + "           M A I N - M E N U           " + "   " + B);
  expected[7] = expected[15] = row_with(17, "\xc7" + std::string(45, '\xc4') + "\xb6");
  for (int i = 0; i < 7; ++i) expected[8 + i] = row_with(17, B + items[i] + arrow + keys[i] + B);
  for (int i = 7; i < 11; ++i) expected[9 + i] = row_with(17, B + items[i] + arrow + keys[i] + B);
  expected[20] = row_with(17, "\xc8" + std::string(45, '\xcd') + "\xbc");
  expected[22] = row_with(20, "Please INSERT one number          " + arrow + " ");

  const pc::Screen& s = f.screen();
  for (int r = 1; r <= 25; ++r) {
    EXPECT_EQ(s.row_text(r), expected[static_cast<size_t>(r)]) << "row " << r;
    for (int c = 1; c <= 80; ++c) {
      // The title block is coloured over rows 3 to 5, the 39 columns of its text. Rows 3 and 5 are
      // blank there, so only the colours show it.
      const bool title = r >= 3 && r <= 5 && c >= 21 && c <= 59;
      ASSERT_EQ(s.cell(r, c).foreground(), title ? 14 : 7) << r << "," << c;
      ASSERT_EQ(s.cell(r, c).background(), title ? 1 : 0) << r << "," << c;
    }
  }
  EXPECT_FALSE(s.cursor_visible());
}

// The 9 is ignored and the digit after it counts. The record is read back from the drive, so it
// must have been written before the other program started: menu takes the digit, base_exported
// becomes 1 and the other fields keep their values.
TEST(MainMenu, DigitWritesTheRecordThenStartsItsProgram) {
  const char* programs[] = {"",           "KIRO_1.EXE", "KIRO_1.EXE", "KIRO_2.EXE",
                            "KIRO_4.EXE", "KIRO_5.EXE", "KIRO_5.EXE", ""};
  for (int d = 1; d <= 7; ++d) {
    DeskFixture f("9" + std::to_string(d));
    f.t.drive.write("MENU_NUR.SEQ", desk_testing::kMenuRecord);
    f.state.menu = {.item = 3, .menu = 7, .charts = 7, .positions_stored = 1, .base_exported = 0};
    std::string started = started_program([&] { main_menu(f.machine(), f.state, tert_program()); });
    EXPECT_EQ(started, programs[d]) << d << (d == 7 ? ": served in place, the menu returns" : "");
    EXPECT_EQ(f.screen().text_at(kMenuInputRow, kMenuInputColumn, 2), std::to_string(d) + " ") << d;
    MenuState written = read_menu_state(f.machine().files());
    EXPECT_EQ(written.menu, d);
    EXPECT_EQ(written.item, 3) << d;
    EXPECT_EQ(written.charts, 7) << d;
    EXPECT_EQ(written.positions_stored, 1) << d;
    EXPECT_EQ(written.base_exported, 1) << d << ": the export step ran before the menu";
  }
}

TEST(MainMenu, OtherKeysAndLettersDoNotWriteTheRecord) {
  struct Case {
    // A std::string, not a char pointer, because one case holds a NUL byte and needs its length
    // given. NUL and the G after it form one extended key, so that G does not choose GRAPHIC.
    std::string keys;
    const char* started;  // "" when the program ended
  };
  // 8, 9, 0, an extended key (Home) and a letter without an item are ignored.
  const Case cases[] = {
      {std::string("890\0GxE", 7), ""}, {"e", ""}, {"N", "KIRO.EXE"}, {"n", "KIRO.EXE"}};
  for (const Case& c : cases) {
    DeskFixture f(c.keys);
    f.t.drive.write("MENU_NUR.SEQ", desk_testing::kMenuRecord);
    f.state.menu = read_menu_state(f.machine().files());
    f.state.menu.positions_stored = 1;  // changed in memory in this run
    bool ended = false;
    // ends_program stands inside: for N it lets the start of KIRO.EXE pass to started_program, so
    // ended stays false.
    std::string started = started_program(
        [&] { ended = ends_program([&] { main_menu(f.machine(), f.state, tert_program()); }); });
    EXPECT_EQ(started, c.started) << c.keys;
    EXPECT_EQ(ended, *c.started == '\0') << c.keys;
    EXPECT_EQ(f.t.drive.read("MENU_NUR.SEQ"), desk_testing::kMenuRecord) << c.keys;
    // A letter is not echoed at the input position, unlike a digit.
    EXPECT_EQ(f.screen().cell(kMenuInputRow, kMenuInputColumn).ch, ' ') << c.keys;
  }
}

// For PLOTAR at column 18 the text has 17 + 6 + 4 = 27 characters and covers columns 18 to 44. Row
// 1 held the top of the menu frame, so a blank there shows that the menu is gone.
TEST(MainMenu, GraphicPromptNamesTheDrawingProgramAndEnds) {
  const GraphicPrompt prompts[] = {{"PLOTAR", 18}, {"ZEPHON", 28}};
  for (const GraphicPrompt& prompt : prompts) {
    DeskFixture f("g");
    MenuProgram p = tert_program();
    p.graphic = prompt;
    EXPECT_TRUE(ends_program([&] { main_menu(f.machine(), f.state, p); }));
    const std::string text = " PLEASE INPUT << " + prompt.drawing_program + " >> ";
    EXPECT_EQ(f.screen().row_text(10), row_with(prompt.column, text)) << prompt.column;
    for (int c = prompt.column; c < prompt.column + static_cast<int>(text.size()); ++c) {
      EXPECT_EQ(f.screen().cell(10, c).foreground(), 14);
      EXPECT_EQ(f.screen().cell(10, c).background(), 1);
    }
    EXPECT_EQ(f.screen().row_text(1), std::string(80, ' '));
    EXPECT_EQ(f.screen().fg(), 7);
  }
}

// The job runs once before the menu first appears, so three 7s give four entries. Each run
// rewrites RADIX.SEQ after noting the place, and the next one sees it: Vienna, then Salzburg 1, 2
// and 3.
TEST(MenuProgram, OwnItemReloadsTheChartAndTheEventOnlyAfterANewOne) {
  // 7 again, 7 once more, M with a new event and Continue, 7, then E.
  DeskFixture f("77M\n\n\n\n\n\n\nC7E");
  f.write_drive();
  struct Seen {
    std::string place, kind;
  };
  std::vector<Seen> seen;
  MenuProgram p = tert_program();
  p.job = [&](pc::Machine&, DeskState& s) {
    seen.push_back({s.chart.record(s.base_chart).place, s.chart.record(kChartEvent).kind});
    f.t.drive.write("RADIX.SEQ",
                    "Anna Beispiel\r\nSalzburg " + std::to_string(seen.size()) +
                        "\r\n05/17/1950\r\n14h30m00s\r\n -16.2200\r\n 48.1200\r\n 29\r\n");
  };
  // Another program wrote the event file meanwhile: only a load after a new event sees it.
  p.event_entry.after_write = [&](DeskState&) {
    f.t.drive.write("EVENT.SEQ",
                    "Promotion\r\nGraz\r\n06/15/1990\r\n10h30m00s\r\n 0\r\n 0\r\n 0\r\n");
  };
  EXPECT_TRUE(ends_program([&] { run_menu_program(f.machine(), f.state, p); }));
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0].place, "Vienna");
  EXPECT_EQ(seen[1].place, "Salzburg 1");
  EXPECT_EQ(seen[2].place, "Salzburg 2");
  EXPECT_EQ(seen[3].place, "Salzburg 3");
  EXPECT_EQ(seen[0].kind, "Wedding");
  // Still the old event, since a repeated 7 loads only the chart again. After M the event is
  // loaded too, and because Promotion comes from after_write, that load has to follow the hook.
  EXPECT_EQ(seen[2].kind, "Wedding");
  EXPECT_EQ(seen[3].kind, "Promotion");
  EXPECT_EQ(f.state.menu.menu, 7);
  EXPECT_EQ(f.screen().text_at(4, 21, 39), "           M A I N - M E N U           ");
}

}  // namespace
}  // namespace kiro
