// What both ephemeris test programs do at every start: the text screen and the name tables
// of the built-in DATA (chart letters and titles, point names, aspect angles, signs), the same
// data lines as the menu programs read.
#pragma once

#include "engine/names.h"

namespace pc {
class Screen;
}

namespace kiro::ephemeris_tests {

void start_text_screen(pc::Screen& screen);
kiro::NameTables read_program_tables();

}  // namespace kiro::ephemeris_tests
