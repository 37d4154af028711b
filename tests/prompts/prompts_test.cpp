// The prompts that several programs share: the orb question, SCREEN or PRINT, PLEASE WAIT.
#include <gtest/gtest.h>

#include <string>

#include "prompts/orb_question.h"
#include "prompts/please_wait.h"
#include "tests/support/test_support.h"

namespace kiro::prompts {
namespace {

using testing_support::TestMachine;

TEST(OrbQuestion, AskedAgainOnACleanScreenUntilNotZero) {
  // A zero answer brings the question back, so the second case uses up two zeros before 45; a
  // negative number is taken as it stands.
  struct Case {
    const char* keys;
    double minutes;
  } cases[] = {{"30\n", 30}, {"0\n0\n45\n", 45}, {"-5\n", -5}};
  for (const Case& c : cases) {
    TestMachine t(c.keys);
    t.machine.screen().locate(1, 1);
    // Text outside the question's row shows that the screen is cleared before the question
    // appears.
    t.machine.screen().print("left over");
    EXPECT_EQ(ask_orb_minutes(t.machine, {.row = 5, .column = 24}), c.minutes) << c.keys;
    const pc::Screen& s = t.machine.screen();
    EXPECT_EQ(s.text_at(5, 24, 30), "ORBIS IN MINUTES (') of ARC = ") << c.keys;
    EXPECT_EQ(s.text_at(1, 1, 9), std::string(9, ' ')) << c.keys;
  }
}

TEST(ScreenOrPrint, EitherCaseOtherKeysIgnored) {
  // The x and the RETURN before a valid key must be passed over without choosing an output.
  struct Case {
    const char* keys;
    Output output;
  } cases[] = {{"s", Output::Screen},
               {"S", Output::Screen},
               {"xp", Output::Printer},
               {"\nP", Output::Printer}};
  for (const Case& c : cases) {
    TestMachine t(c.keys);
    EXPECT_EQ(ask_screen_or_print(t.machine, 11, 15, false), c.output) << c.keys;
    const pc::Screen& s = t.machine.screen();
    EXPECT_EQ(s.text_at(11, 15, 35), " SCREEN ----> S  or  PRINT ----> P ") << c.keys;
    EXPECT_EQ(s.cell(11, 15).foreground(), 14);
    EXPECT_EQ(s.cell(11, 15).background(), 4);
  }
}

TEST(ScreenOrPrint, HidesTheCursorOnlyWhenAsked) {
  for (bool hide : {false, true}) {
    TestMachine t("s");
    // The cursor is turned on first, so its state afterwards shows whether the call hid it or left
    // it alone.
    t.machine.screen().cursor_on(true);
    ask_screen_or_print(t.machine, 11, 15, hide);
    EXPECT_EQ(t.machine.screen().cursor_visible(), !hide);
  }
}

TEST(PleaseWait, InYellowOnRedThenTheColoursBack) {
  TestMachine t;
  pc::Screen& s = t.machine.screen();
  s.locate(1, 1);
  s.print("left over");
  // This form writes over the screen as it is: the old text in row 1 survives, and the colours
  // return to 7 on 0 for the next print.
  show_please_wait(s, kPleaseWaitRow);
  EXPECT_EQ(s.text_at(8, 34, 13), " PLEASE WAIT ");
  EXPECT_EQ(s.cell(8, 34).foreground(), 14);
  EXPECT_EQ(s.cell(8, 34).background(), 4);
  EXPECT_FALSE(s.cursor_visible());
  EXPECT_EQ(s.fg(), 7);
  EXPECT_EQ(s.bg(), 0);
  EXPECT_EQ(s.text_at(1, 1, 9), "left over");

  // The screen form clears first, which removes both the old text and the earlier notice at row 8,
  // column 34.
  show_please_wait_screen(s, 6, 33);
  EXPECT_EQ(s.text_at(6, 33, 13), " PLEASE WAIT ");
  EXPECT_EQ(s.text_at(8, 34, 13), std::string(13, ' '));
  EXPECT_EQ(s.text_at(1, 1, 9), std::string(9, ' '));
}

}  // namespace
}  // namespace kiro::prompts
