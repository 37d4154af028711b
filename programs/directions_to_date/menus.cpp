/*
 * Draws the text screens of the run and turns a typed combination number into index ranges. The
 * combination question prints its lines, reads a number and writes the matching ranges straight
 * into the caller's pairing, which the searches read later. The result menu only paints its box:
 * reading the key and acting on it is left to the caller, and the mode passed in decides which two
 * lines differ.
 */
#include "programs/directions_to_date/menus.h"

#include <array>
#include <string>
#include <vector>

#include "engine/angles.h"
#include "platform/cp437.h"
#include "prompts/framed_menu.h"

namespace kiro::directions_to_date {

namespace {

constexpr int kTitleBoxRow = 2;
constexpr int kTitleBoxColumn = 25;
constexpr int kTitleBoxWidth = 29;
constexpr int kTitleColumn = 30;
constexpr int kMenuRow = 6;

// These lines show answers 1 to 4 only; the question also accepts 5 and 6, which have entries in
// kCombinations but no line here.
constexpr std::array<const char*, 4> kCombinationLines = {
    "For TOTAL AMOUNT;Cusps to Planets & vice versa -----> 1",
    "For HOUSE CUSPS directed to PLANETS            -----> 2",
    "For PLANETS directed to HOUSE CUSPS            -----> 3",
    "For PLANETS directed to PLANETS                -----> 4"};

// Both ranges include their ends. Points 1 to 12 are the ones the working speculum fills, 13 to 18
// the cusps.
struct Ranges {
  int s1, s2, p1, p2;
};
// The entry's index is the answer minus one, so the order must follow the printed lines: answer 3
// takes entry 2, points 1 to 12 with 13 to 18.
constexpr std::array<Ranges, 6> kCombinations = {{{1, 18, 1, 18},
                                                  {13, 18, 1, 12},
                                                  {1, 12, 13, 18},
                                                  {1, 12, 1, 12},
                                                  {1, 6, 13, 16},
                                                  {13, 16, 1, 6}}};

}  // namespace

void apply_combination(double combination, ArcPairing& pairing) {
  for (size_t i = 0; i < kCombinations.size(); ++i) {
    // The index is compared as a double instead of casting the answer to an index, so 2.5 matches
    // no entry and a negative answer can't reach outside the table.
    if (combination == static_cast<double>(i + 1)) {
      const Ranges& r = kCombinations[i];
      pairing.s1 = r.s1;
      pairing.s2 = r.s2;
      pairing.p1 = r.p1;
      pairing.p2 = r.p2;
    }
  }
}

void draw_title_box(pc::Screen& screen) {
  screen.color(7, 0);
  screen.clear();
  const std::string side(1, pc::box::kDoubleVertical);
  screen.locate(kTitleBoxRow, kTitleBoxColumn);
  screen.print(box_top(kTitleBoxWidth));
  screen.locate(kTitleBoxRow + 1, kTitleBoxColumn);
  screen.print(box_side(fn_blanks(kTitleBoxWidth)));
  screen.locate(kTitleBoxRow + 2, kTitleBoxColumn);
  screen.print(side);
  screen.locate(kTitleBoxRow + 2, kTitleColumn);
  screen.color(14, 1);
  screen.print(" PRIMARY DIRECTIONS ");
  screen.color(7, 0);
  // 25 + 29 + 1 = 55: the left side takes column 25 and the inside the 29 columns 26 to 54. The
  // row is printed in pieces so that only the title gets the colours 14 on 1.
  screen.locate(kTitleBoxRow + 2, kTitleBoxColumn + kTitleBoxWidth + 1);
  screen.print(side);
  screen.locate(kTitleBoxRow + 3, kTitleBoxColumn);
  screen.print(box_side("         to the DATE         "));
  screen.locate(kTitleBoxRow + 4, kTitleBoxColumn);
  screen.print(box_side(fn_blanks(kTitleBoxWidth)));
  screen.locate(kTitleBoxRow + 5, kTitleBoxColumn);
  screen.print(box_bottom(kTitleBoxWidth));
}

double pd_combination_menu(pc::Machine& machine, int base_row, ArcPairing& pairing) {
  pc::Screen& screen = machine.screen();
  screen.locate(base_row + 5, 14);
  screen.print("CHOOSE one of the following combinations (Exit=0) ");
  // With base row 6 the lines stand on rows 13 to 16, clear of the title box that ends on row 7;
  // with base row 0 they stand on rows 7 to 10.
  for (size_t i = 0; i < kCombinationLines.size(); ++i) {
    screen.locate(base_row + 7 + static_cast<int>(i), 14);
    screen.print(kCombinationLines[i]);
  }
  screen.locate(base_row + 11, 1);
  screen.print_line();
  double combination = 0;
  do {
    screen.tab(14);
    screen.print("Please INSERT one number and press 'RETURN'    -----> ");
    combination = machine.input_number();
  } while (combination > 6);
  apply_combination(combination, pairing);
  return combination;
}

void draw_result_menu(pc::Screen& screen, short mode) {
  using prompts::menu_item;
  screen.color(7, 0);
  screen.clear();
  const bool star = mode == kModeStar;
  // The letters must agree with the keys served elsewhere: D, P, N and E in pd_result_menu, H, R,
  // I, C and S in main_loop.
  const std::vector<std::string> lines = {"",
                                          menu_item("    HARDCOPY of listing      ", 'H'),
                                          star ? menu_item("    New TIME-INTERVALS       ", 'I')
                                               : menu_item("    New COMBINATIONS         ", 'C'),
                                          star ? menu_item("    New STAR                 ", 'S')
                                               : menu_item("    New TIME-INTERVALS       ", 'I'),
                                          menu_item("    Search for DIRECTIONS    ", 'D'),
                                          menu_item("    Repeat OUTPUT (Screen)   ", 'R'),
                                          "",
                                          menu_item("    POSITIONS of RAD/EP      ", 'P'),
                                          menu_item("    Start with NEW DATA      ", 'N'),
                                          menu_item("    END of program           ", 'E'),
                                          ""};
  screen.cursor_on(false);
  prompts::draw_framed_menu(screen, kMenuRow, lines);
}

}  // namespace kiro::directions_to_date
