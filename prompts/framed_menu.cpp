/*
 * Draws both frames by printing at fixed columns. draw_title_box clears the screen, so it has to
 * come before draw_framed_menu, which prints over what is there.
 */
#include "prompts/framed_menu.h"

#include "engine/angles.h"

namespace kiro::prompts {
namespace {

constexpr int kBoxColumn = 25;
constexpr int kBoxRightColumn = 55;
// The inside between the two borders: 25 + 29 + 1 gives the right border's column 55.
constexpr int kBoxWidth = 29;
constexpr int kMenuColumn = 17;
constexpr int kMenuWidth = 42;

const char kVertical = static_cast<char>(186);

}  // namespace

void draw_title_box(pc::Screen& s, const std::string& title, int title_column) {
  s.color(7, 0);
  s.clear();
  s.locate(2, kBoxColumn);
  s.print(static_cast<char>(201) + fn_rule_double(kBoxWidth) + static_cast<char>(187));
  for (int row : {3, 5}) {
    s.locate(row, kBoxColumn);
    s.print(kVertical + fn_blanks(kBoxWidth) + kVertical);
  }
  // This row is printed in pieces because the title has its own colours. The right border comes
  // last at a fixed column, so its place does not depend on the title's length.
  s.locate(4, kBoxColumn);
  s.print(std::string(1, kVertical));
  s.locate(4, title_column);
  s.color(14, 1);
  s.print(title);
  s.color(7, 0);
  s.locate(4, kBoxRightColumn);
  s.print(std::string(1, kVertical));
  s.locate(6, kBoxColumn);
  s.print(static_cast<char>(200) + fn_rule_double(kBoxWidth) + static_cast<char>(188));
}

std::string menu_item(const std::string& label, const std::string& key_text) {
  return label + "----" + '\x1a' + key_text;
}

void draw_framed_menu(pc::Screen& s, int row, const std::vector<std::string>& lines) {
  const std::string side = std::string(1, kVertical) + " " + kVertical;
  std::vector<std::string> rows;
  rows.push_back(static_cast<char>(201) + fn_rule_double(kMenuWidth + 4) + static_cast<char>(187));
  rows.push_back(std::string(1, kVertical) + " " + static_cast<char>(201) +
                 fn_rule_double(kMenuWidth) + static_cast<char>(187) + " " + kVertical);
  for (const std::string& line : lines) {
    // A line is not padded or cut, so it must be 42 characters wide to keep the right frame
    // straight; menu_item gives 29 + 4 + 1 + 8 = 42.
    rows.push_back(side + (line.empty() ? fn_blanks(kMenuWidth) : line) + side);
  }
  rows.push_back(std::string(1, kVertical) + " " + static_cast<char>(200) +
                 fn_rule_double(kMenuWidth) + static_cast<char>(188) + " " + kVertical);
  rows.push_back(static_cast<char>(200) + fn_rule_double(kMenuWidth + 4) + static_cast<char>(188));
  for (const std::string& text : rows) {
    s.locate(row++, kMenuColumn);
    s.print(text);
  }
}

}  // namespace kiro::prompts
