/*
 * Draws the text screens that steer a run and turns the answer to the combination question into
 * ranges of points. The question looks the number up in a fixed table and writes four range ends
 * into the caller's pairing, from which the search later takes its points. The boxes are built
 * from strings whose lengths must agree row by row, since nothing here measures or pads them. No
 * state is kept between calls: the screen and the pairing belong to the caller.
 */
#include "programs/directions_to_date/menus.h"

#include <array>
#include <string>

namespace kiro::directions_to_date {

namespace {

// Codes of the PC character set (code page 437), where each frame piece is one byte and fills one
// screen cell, so string lengths below equal screen widths.
constexpr char kTopLeft = static_cast<char>(201);
constexpr char kTopRight = static_cast<char>(187);
constexpr char kBottomLeft = static_cast<char>(200);
constexpr char kBottomRight = static_cast<char>(188);
constexpr char kSide = static_cast<char>(186);
constexpr char kDouble = static_cast<char>(205);

constexpr std::array<const char*, 4> kCombinationLines = {
    "For TOTAL AMOUNT;Cusps to Planets & vice versa -----> 1",
    "For HOUSE CUSPS directed to PLANETS            -----> 2",
    "For PLANETS directed to HOUSE CUSPS            -----> 3",
    "For PLANETS directed to PLANETS                -----> 4"};

struct Ranges {
  int s1, s2, p1, p2;
};
// Entry i belongs to answer i + 1, so the order must not change. Answers 5 and 6 have no line in
// the menu text but are accepted: 5 pairs points 1 to 6 with 13 to 16, and 6 swaps the sides.
constexpr std::array<Ranges, 6> kCombinations = {{{1, 18, 1, 18},
                                                  {13, 18, 1, 12},
                                                  {1, 12, 13, 18},
                                                  {1, 12, 1, 12},
                                                  {1, 6, 13, 16},
                                                  {13, 16, 1, 6}}};

// The text must be 29 characters long: with 4 dashes, the arrow, 3 blanks, the key and 4 blanks it
// fills the 42 columns between the inner frame lines, and the two 3-character sides bring the row
// to 48.
std::string menu_item(const char* text, char key) {
  const std::string side = std::string(1, kSide) + " " + kSide;
  return side + text + "----" + static_cast<char>(26) + "   " + key + "    " + side;
}

}  // namespace

void apply_combination(double combination, ArcPairing& pairing) {
  for (size_t i = 0; i < kCombinations.size(); ++i) {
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
  const std::string blank_row = std::string(1, kSide) + std::string(29, ' ') + kSide;
  screen.locate(2, 25);
  screen.print(std::string(1, kTopLeft) + std::string(29, kDouble) + kTopRight);
  screen.locate(3, 25);
  screen.print(blank_row);
  screen.locate(4, 25);
  // This row is printed in pieces because the title has its own colours; the side at column 55
  // closes the 31-column box that starts at column 25.
  screen.print(std::string(1, kSide));
  screen.locate(4, 30);
  screen.color(14, 1);
  screen.print(" PRIMARY DIRECTIONS ");
  screen.color(7, 0);
  screen.locate(4, 55);
  screen.print(std::string(1, kSide));
  screen.locate(5, 25);
  screen.print(std::string(1, kSide) + "         to the DATE         " + kSide);
  screen.locate(6, 25);
  screen.print(blank_row);
  screen.locate(7, 25);
  screen.print(std::string(1, kBottomLeft) + std::string(29, kDouble) + kBottomRight);
}

double pd_combination_menu(pc::Machine& machine, int base_row, ArcPairing& pairing) {
  pc::Screen& screen = machine.screen();
  screen.locate(base_row + 5, 14);
  screen.print("CHOOSE one of the following combinations (Exit=0) ");
  for (size_t i = 0; i < kCombinationLines.size(); ++i) {
    screen.locate(base_row + 7 + static_cast<int>(i), 14);
    screen.print(kCombinationLines[i]);
  }
  // Puts the first question on row base + 12; the loop itself sets only the column.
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
  screen.color(7, 0);
  screen.clear();
  const std::string side = std::string(1, kSide) + " " + kSide;
  // The mode changes the text of two rows but not the number of rows, so the box keeps its size.
  std::array<std::string, 15> rows = {
      std::string(1, kTopLeft) + std::string(46, kDouble) + kTopRight,
      std::string(1, kSide) + " " + kTopLeft + std::string(42, kDouble) + kTopRight + " " + kSide,
      side + std::string(42, ' ') + side,
      menu_item("    HARDCOPY of listing      ", 'H'),
      mode == kModeStar ? menu_item("    New TIME-INTERVALS       ", 'I')
                        : menu_item("    New COMBINATIONS         ", 'C'),
      mode == kModeStar ? menu_item("    New STAR                 ", 'S')
                        : menu_item("    New TIME-INTERVALS       ", 'I'),
      menu_item("    Search for DIRECTIONS    ", 'D'),
      menu_item("    Repeat OUTPUT (Screen)   ", 'R'),
      side + std::string(42, ' ') + side,
      menu_item("    POSITIONS of RAD/EP      ", 'P'),
      menu_item("    Start with NEW DATA      ", 'N'),
      menu_item("    END of program           ", 'E'),
      side + std::string(42, ' ') + side,
      std::string(1, kSide) + " " + kBottomLeft + std::string(42, kDouble) + kBottomRight + " " +
          kSide,
      std::string(1, kBottomLeft) + std::string(46, kDouble) + kBottomRight};
  for (size_t i = 0; i < rows.size(); ++i) {
    screen.locate(6 + static_cast<int>(i), 17);
    if (i == 0) screen.cursor_on(false);
    screen.print(rows[i]);
  }
}

}  // namespace kiro::directions_to_date
