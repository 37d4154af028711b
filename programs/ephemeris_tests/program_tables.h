// What both ephemeris test programs do at every start: the text screen and the name tables
// of the built-in DATA (chart letters and titles, point names, aspect angles, signs).
#pragma once

#include "engine/names.h"

namespace pc {
class Screen;
}

namespace kiro::ephemeris_tests {

void start_text_screen(pc::Screen& screen);
// A label of the result menu's key bar: the text in its colours, then the gap after it in 7 on 0.
void key_label(pc::Screen& screen, const char* text, int fg, int bg, const char* gap);
kiro::NameTables read_program_tables();

}  // namespace kiro::ephemeris_tests
