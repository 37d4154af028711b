// The menus of KIRO_7M: the result menu of an event in both modes, the keys it serves itself
// and those it returns, its header line, the combination of the correction and the questions
// of a run.
#include "programs/dual_test/result_menu.h"

#include <gtest/gtest.h>

#include "platform/failure.h"
#include "tests/dual_test/dual_test_fixture.h"

namespace kiro::dual_test {
namespace {

using testing_support::TestMachine;

// The outer and the inner frame line with a space between them; it stands at both ends of a row.
const std::string kSide = "\xba \xba";
// A row is 48 characters wide: 3 for each side, a label of 29, 8 for the arrow with its spaces,
// the key and 4 spaces. A label of another length would shift the key and the right side.
std::string item(const std::string& label, char key) {
  return kSide + label + "----\x1a   " + key + "    " + kSide;
}
const std::string kEmpty = kSide + std::string(42, ' ') + kSide;

TEST(ResultMenu, TheLinesOfEachModeFromRowSix) {
  // The rows depend on three things. An event after the current one gives "NEXT Event", otherwise
  // it is "More EVENTS". Only the correction has the lines for the time and the combinations. The
  // time belongs to the epoch for selector 8 and to the radix for 7 and 9.
  const struct {
    const char* what;
    double selector;
    short mode;
    int events;
    std::vector<std::string> rows;  // rows 9 on
  } cases[] = {
      {"dual test, an event follows",
       9,
       kModeDualTest,
       2,
       {item("    HARDCOPY of listing      ", 'H'), item("    Repeat OUTPUT (Screen)   ", 'R'),
        item("    Search for DIRECTIONS    ", 'D'), kEmpty,
        item("    NEXT Event               ", 'X'), kEmpty,
        item("    POSITIONS of RAD/EP      ", 'P'), item("    Start with NEW DATA      ", 'N'),
        item("    END of program           ", 'E'), kEmpty}},
      {"correction of the radix, the last event",
       7,
       kModeCorrection,
       1,
       {item("    HARDCOPY of listing      ", 'H'), item("    Repeat OUTPUT (Screen)   ", 'R'),
        item("    Search for DIRECTIONS    ", 'D'), item("    Change RADIX TIME        ", 'T'),
        item("    New COMBINATIONS         ", 'C'), kEmpty,
        item("    More EVENTS              ", 'M'), kEmpty,
        item("    POSITIONS of RAD/EP      ", 'P'), item("    Start with NEW DATA      ", 'N'),
        item("    END of program           ", 'E'), kEmpty}},
      {"correction of the epoch",
       8,
       kModeCorrection,
       2,
       {item("    HARDCOPY of listing      ", 'H'), item("    Repeat OUTPUT (Screen)   ", 'R'),
        item("    Search for DIRECTIONS    ", 'D'), item("    Change EPOCH TIME        ", 'T')}},
      {"correction with both charts changes the radix",
       9,
       kModeCorrection,
       2,
       {item("    HARDCOPY of listing      ", 'H'), item("    Repeat OUTPUT (Screen)   ", 'R'),
        item("    Search for DIRECTIONS    ", 'D'), item("    Change RADIX TIME        ", 'T')}},
  };
  for (const auto& c : cases) {
    // X is handed back to the caller, so the menu returns after it is drawn once and leaves its
    // picture on the screen for the checks.
    DualTestFixture f(c.selector, c.mode, "X");
    for (int n = 0; n < c.events; ++n) f.add_event("06/12/2005", "Wedding");
    // The current event stays the first one, so the number of events alone decides whether another
    // follows.
    f.s.run.current = 1;
    EXPECT_EQ(dual_test_result_menu(f.t.machine, f.s), 'X') << c.what;
    const pc::Screen& s = f.t.machine.screen();
    EXPECT_EQ(s.text_at(4, 17, 48), " 1. EVENT [ 06/12/2005 ]   Wedding              ") << c.what;
    EXPECT_EQ(s.cell(4, 17).attr, pc::make_attr(14, 1));
    EXPECT_EQ(s.text_at(6, 17, 48), "\xc9" + std::string(46, '\xcd') + "\xbb") << c.what;
    EXPECT_EQ(s.text_at(7, 17, 3), "\xba \xc9") << c.what;
    EXPECT_EQ(s.text_at(8, 17, 48), kEmpty) << c.what;
    // Only the rows given in the case are compared; a case may list just the first rows that
    // matter to it.
    for (size_t r = 0; r < c.rows.size(); ++r) {
      EXPECT_EQ(s.text_at(9 + static_cast<int>(r), 17, 48), c.rows[r])
          << c.what << ", row " << 9 + r;
    }
    if (c.rows.size() > 10) {
      const int last = 9 + static_cast<int>(c.rows.size());
      EXPECT_EQ(s.text_at(last, 17, 3), "\xba \xc8") << c.what;
      EXPECT_EQ(s.text_at(last + 1, 17, 48), "\xc8" + std::string(46, '\xcd') + "\xbc") << c.what;
      EXPECT_EQ(last + 1, c.mode == kModeCorrection ? 22 : 20);
    }
    EXPECT_FALSE(s.cursor_visible());
  }
}

TEST(ResultMenu, KeysServedAndKeysReturned) {
  // The extended key needs the explicit length 2, because a plain literal would end at its zero
  // byte. It comes back as -1 and not as the H of its second byte, which would otherwise ask for a
  // hardcopy.
  const struct {
    const char* what;
    std::string keys;
    int returned;
  } cases[] = {
      {"lower case as upper case", "x", 'X'},
      {"RETURN draws the menu again", "\r\rh", 'H'},
      {"keys without a meaning go to the loop", "9", '9'},
      {"an extended key too", std::string("\0H", 2), -1},
      {"C and T", "t", 'T'},
  };
  for (const auto& c : cases) {
    DualTestFixture f(7, kModeCorrection, c.keys);
    f.s.run.current = f.add_event("06/12/2005", "Wedding");
    EXPECT_EQ(dual_test_result_menu(f.t.machine, f.s), c.returned) << c.what;
    // Shows that each RETURN was used up by a redraw and that both bytes of the extended key were
    // read as one key.
    EXPECT_TRUE(f.t.backend.keys_exhausted()) << c.what;
  }
}

TEST(ResultMenu, NewDataEndAndEsc) {
  // N and Esc take the same way out: both start KIRO.EXE and neither returns to the caller.
  for (const char* keys : {"n", "\x1b"}) {
    DualTestFixture f(7, kModeDualTest, keys);
    f.s.run.current = f.add_event("06/12/2005", "Wedding");
    try {
      dual_test_result_menu(f.t.machine, f.s);
      ADD_FAILURE() << "the menu returned";
    } catch (const pc::ProgramStart& start) {
      EXPECT_EQ(start.program, "KIRO.EXE");
    }
  }
  DualTestFixture f(7, kModeDualTest, "e");
  f.s.run.current = f.add_event("06/12/2005", "Wedding");
  EXPECT_THROW(dual_test_result_menu(f.t.machine, f.s), pc::ProgramEnd);
  // Row 9 held the first entry of the menu, so a blank row shows that the menu was wiped before
  // the program ended.
  EXPECT_EQ(f.t.machine.screen().row_text(9), std::string(80, ' ')) << "the screen is cleared";
}

TEST(EventMenuHeader, TheKindPaddedToTwentyOneCharacters) {
  TestEventList events;
  events.number[3] = " 3";
  events.date[3] = "06/12/2005";
  events.kind[3] = "Wedding";
  // "Wedding" has 7 characters and gets 14 spaces, which makes 21.
  EXPECT_EQ(event_menu_header(events, 3),
            " 3. EVENT [ 06/12/2005 ]   Wedding" + std::string(14, ' '));
  // The padding only fills up; this kind of 29 characters is neither cut nor padded.
  events.kind[3] = "A kind longer than twenty-one";
  EXPECT_EQ(event_menu_header(events, 3),
            " 3. EVENT [ 06/12/2005 ]   A kind longer than twenty-one");
}

TEST(CorrectionCombinationMenu, AskedAgainAboveFour) {
  // 7 and 4.5 are refused and 2 is taken. 4.5 shows that the answer is tested with its fraction:
  // cut to 4 first, it would mean EXIT.
  TestMachine t(
      "7\n"
      "4.5\n"
      "2\n");
  EXPECT_EQ(correction_combination_menu(t.machine), 2);
  const pc::Screen& s = t.machine.screen();
  EXPECT_EQ(s.text_at(4, 35, 12), " CORRECTION ");
  EXPECT_EQ(s.cell(4, 35).attr, pc::make_attr(14, 1));
  EXPECT_EQ(s.text_at(2, 25, 1), "\xc9");
  EXPECT_EQ(s.text_at(10, 15, 49), "CHOOSE one of the following combinations (EXIT=4)");
  EXPECT_EQ(s.text_at(14, 15, 52), "For PLANETS to HOUSE CUSPS & vice versa     -----> 3");
  // The text ends one column after the answer, so a remainder of "4.5" behind the 2 would show up.
  EXPECT_EQ(s.text_at(16, 15, 53), "Please INSERT one number and press 'RETURN' -----> 2 ")
      << "the refused answers are wiped";
  TestMachine exit("4\n");
  EXPECT_EQ(correction_combination_menu(exit.machine), kExitCombination);
}

TEST(OrbAndOutput, TheQuestionTwoRowsBelowTheLastEventLine) {
  // The row is twice the position plus 6: position 1 gives 8 and position 8 gives 22, with the
  // output question on row 24. Position 9 would need rows 24 and 26, below the last row 25, so the
  // screen is cleared and the questions start at row 6.
  const struct {
    short position;
    int row;
    bool cleared;
  } cases[] = {{1, 8, false}, {2, 10, false}, {8, 22, false}, {9, 6, true}};
  for (const auto& c : cases) {
    // An orb of 0 is asked again and 60 is taken; x is no valid output and is passed over, then p
    // picks the printer.
    TestMachine t(
        "0\n"
        "60\n"
        "xp");
    // A text on row 4, above the questions, tells afterwards whether the screen was cleared.
    t.machine.screen().locate(4, 1);
    t.machine.screen().print("MARK");
    DualTestState s;
    s.events.screen_position = c.position;
    ask_orb_and_output(t.machine, s);
    const pc::Screen& screen = t.machine.screen();
    EXPECT_EQ(screen.text_at(c.row, 15, 33), "ORBIS IN MINUTES (') of ARC = 60 ") << c.position;
    EXPECT_EQ(screen.text_at(c.row + 2, 15, 35), " SCREEN ----> S  or  PRINT ----> P ")
        << c.position;
    EXPECT_EQ(screen.cell(c.row + 2, 15).attr, pc::make_attr(14, 4));
    EXPECT_EQ(screen.text_at(4, 1, 4) == "MARK", !c.cleared) << c.position;
    EXPECT_EQ(s.run.orb_minutes, 60);
    // The orb is kept in degrees next to the minutes: 60 / 60 = 1.
    EXPECT_EQ(s.run.orb, 1);
    EXPECT_EQ(s.run.output, prompts::Output::Printer);
  }
  TestMachine t(
      "-30\n"
      "S");
  DualTestState s;
  ask_orb_and_output(t.machine, s);
  EXPECT_EQ(s.run.orb, -0.5) << "a negative orb is taken (and finds nothing)";
  EXPECT_EQ(s.run.output, prompts::Output::Screen);
}

}  // namespace
}  // namespace kiro::dual_test
