// The title box and the framed menu that the solar-return, dual-test and directions-to-a-date
// programs draw alike.
#pragma once

#include <string>
#include <vector>

#include "platform/screen.h"

namespace kiro::prompts {

// A double-line box on rows 2 to 6 from column 25 with `title` in 14 on 1 at `title_column`
// of row 4, on a cleared screen in 7 on 0.
void draw_title_box(pc::Screen& screen, const std::string& title, int title_column);

// One line of a framed menu: `label` (29 characters), "----→" and the key text (8); empty
// for a blank line.
std::string menu_item(const std::string& label, const std::string& key_text);
// The same with one key in the key text's fourth place ("   H    ").
std::string menu_item(const std::string& label, char key);
// The framed menu from `row` at column 17: the outer and the inner frame around the lines.
void draw_framed_menu(pc::Screen& screen, int row, const std::vector<std::string>& lines);

}  // namespace kiro::prompts
