/*
 * Checks the menus of the directions program on a test machine with scripted keys. A combination
 * number is first turned into point ranges on a bare ArcPairing, then through the menu's own
 * question, and the texts of both menus are read back from the screen buffer by row and column.
 */
#include "programs/directions_to_date/menus.h"

#include <gtest/gtest.h>

#include "tests/support/test_support.h"

namespace kiro::directions_to_date {
namespace {

using testing_support::TestMachine;

TEST(Menus, CombinationRanges) {
  struct Case {
    double number;
    ArcPairing expected;
  };
  // Points 1 to 12 are the planets' side and 13 to 18 the cusps, both ends included. Combinations
  // 2 and 3 swap the two sides, and so do 5 and 6.
  const Case cases[] = {{1, {.s1 = 1, .s2 = 18, .p1 = 1, .p2 = 18}},
                        {2, {.s1 = 13, .s2 = 18, .p1 = 1, .p2 = 12}},
                        {3, {.s1 = 1, .s2 = 12, .p1 = 13, .p2 = 18}},
                        {4, {.s1 = 1, .s2 = 12, .p1 = 1, .p2 = 12}},
                        {5, {.s1 = 1, .s2 = 6, .p1 = 13, .p2 = 16}},
                        {6, {.s1 = 13, .s2 = 16, .p1 = 1, .p2 = 6}},
                        // Other answers leave the ranges empty, as they were.
                        {2.5, {}},
                        {-1, {}}};
  for (const Case& c : cases) {
    // A fresh pairing for each case: one carried over from combination 6 would hide that 2.5 and
    // -1 write nothing.
    ArcPairing p;
    apply_combination(c.number, p);
    EXPECT_EQ(p.s1, c.expected.s1) << c.number;
    EXPECT_EQ(p.s2, c.expected.s2) << c.number;
    EXPECT_EQ(p.p1, c.expected.p1) << c.number;
    EXPECT_EQ(p.p2, c.expected.p2) << c.number;
  }
}

TEST(Menus, CombinationQuestionRepeatsAboveSix) {
  // 7 and 9 are turned down, each moving the question one row lower; 5 is taken on row 20.
  TestMachine t("7\n9\n5\n");
  ArcPairing p;
  draw_title_box(t.machine.screen());
  EXPECT_EQ(pd_combination_menu(t.machine, 6, p), 5);
  EXPECT_EQ(p.s2, 6);
  EXPECT_EQ(p.p1, 13);
  const pc::Screen& s = t.machine.screen();
  EXPECT_EQ(s.text_at(4, 30, 20), " PRIMARY DIRECTIONS ");
  const std::string choose = "CHOOSE one of the following combinations (Exit=0) ";
  EXPECT_EQ(s.text_at(11, 14, static_cast<int>(choose.size())), choose);
  EXPECT_EQ(s.text_at(13, 14, 55), "For TOTAL AMOUNT;Cusps to Planets & vice versa -----> 1");
  // The question on rows 18, 19 and 20.
  for (int row = 18; row <= 20; ++row) {
    EXPECT_EQ(s.text_at(row, 14, 13), "Please INSERT") << row;
  }
}

// Star research has no combinations, so its New TIME-INTERVALS moves up from row 11 to row 10.
TEST(Menus, ResultMenuOfEachMode) {
  struct Case {
    short mode;
    int row;
    const char* item;
  };
  const Case cases[] = {{kModeDirections, 10, "New COMBINATIONS"},
                        {kModeDirections, 11, "New TIME-INTERVALS"},
                        {kModeStar, 10, "New TIME-INTERVALS"},
                        {kModeStar, 11, "New STAR"},
                        {kModeStar, 17, "END of program"}};
  for (const Case& c : cases) {
    pc::Screen s;
    draw_result_menu(s, c.mode);
    EXPECT_EQ(s.text_at(c.row, 24, static_cast<int>(std::string(c.item).size())), c.item) << c.row;
  }
  pc::Screen s;
  draw_result_menu(s, kModeStar);
  EXPECT_EQ(s.text_at(6, 17, 1), "\xC9");
  EXPECT_EQ(s.text_at(6, 64, 1), "\xBB");
  EXPECT_EQ(s.text_at(9, 54, 4), "   H");
}

}  // namespace
}  // namespace kiro::directions_to_date
