// The key bars of the screens: their row and a label of a bar; and the coloured band of a
// box row.
#pragma once

#include <string_view>

#include "platform/screen.h"

namespace kiro {

// The row of the key bars, the prompts that take their place and the result menus' keys; the
// bars of a few viewers stand on the last row instead.
inline constexpr int kKeyBarRow = 24;

// A label of a key bar: the text in its colours, then the gap after it in 7 on 0.
inline void bar_label(pc::Screen& screen, const char* text, int fg, int bg, const char* gap) {
  screen.color(fg, bg);
  screen.print(text);
  screen.color(7, 0);
  screen.print(gap);
}

// A row of a box at (row, column) in its colours with a blank on either side, then back to
// 7 on 0.
inline void box_band(pc::Screen& screen, int row, int column, std::string_view text, int fg,
                     int bg) {
  screen.locate(row, column);
  screen.color(fg, bg);
  screen.print(" ");
  screen.print(text);
  screen.print(" ");
  screen.color(7, 0);
}

}  // namespace kiro
