/*
 * Draws a title box and a menu in two nested frames by printing ready-made rows at fixed columns,
 * so the widths of frames and texts must agree.
 */
#include "prompts/framed_menu.h"

#include "engine/angles.h"
#include "platform/cp437.h"

namespace kiro::prompts {
namespace {

constexpr int kBoxColumn = 25;
// The left side on column 25 and the 29 columns inside put the right side on 25 + 29 + 1 = 55.
constexpr int kBoxRightColumn = 55;
constexpr int kBoxWidth = 29;
constexpr int kMenuColumn = 17;
// A line from menu_item fills this exactly: 29 for the label, 5 for the arrow and 8 for the key.
// Only an empty line is filled with blanks, so a text of another length would push the right side
// out of line.
constexpr int kMenuWidth = 42;

}  // namespace

void draw_title_box(pc::Screen& s, const std::string& title, int title_column) {
  s.color(7, 0);
  s.clear();
  s.locate(2, kBoxColumn);
  s.print(box_top(kBoxWidth));
  for (int row : {3, 5}) {
    s.locate(row, kBoxColumn);
    s.print(box_side(fn_blanks(kBoxWidth)));
  }
  const std::string side(1, pc::box::kDoubleVertical);
  s.locate(4, kBoxColumn);
  s.print(side);
  s.locate(4, title_column);
  s.color(14, 1);
  s.print(title);
  s.color(7, 0);
  s.locate(4, kBoxRightColumn);
  s.print(side);
  s.locate(6, kBoxColumn);
  s.print(box_bottom(kBoxWidth));
}

std::string menu_item(const std::string& label, const std::string& key_text) {
  return label + "----" + '\x1a' + key_text;
}

std::string menu_item(const std::string& label, char key) {
  return menu_item(label, std::string("   ") + key + "    ");
}

void draw_framed_menu(pc::Screen& s, int row, const std::vector<std::string>& lines) {
  // A row of the outer frame around a row of the inner one, a blank between them.
  auto inner = [](const std::string& text) { return box_side(" " + text + " "); };
  std::vector<std::string> rows;
  // The outer frame is 4 wider to hold the inner frame's two sides and the blank next to each.
  rows.push_back(box_top(kMenuWidth + 4));
  rows.push_back(inner(box_top(kMenuWidth)));
  for (const std::string& line : lines) {
    rows.push_back(inner(box_side(line.empty() ? fn_blanks(kMenuWidth) : line)));
  }
  rows.push_back(inner(box_bottom(kMenuWidth)));
  rows.push_back(box_bottom(kMenuWidth + 4));
  for (const std::string& text : rows) {
    s.locate(row++, kMenuColumn);
    s.print(text);
  }
}

}  // namespace kiro::prompts
