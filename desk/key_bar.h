// A label of a key bar: the text in its colours, then the gap after it in 7 on 0.
#pragma once

#include "platform/screen.h"

namespace kiro {

inline void bar_label(pc::Screen& screen, const char* text, int fg, int bg, const char* gap) {
  screen.color(fg, bg);
  screen.print(text);
  screen.color(7, 0);
  screen.print(gap);
}

}  // namespace kiro
