// The terminal backend: the screen model shown through ncursesw at the top left of the
// terminal, keys in the PC's form, the terminal restored on every way out.
#pragma once

#include <memory>
#include <string>

#include "platform/backend.h"

namespace pc {

class Screen;

// Takes over the terminal; a terminal smaller than 80 × 25 ends the program with a message.
std::unique_ptr<Backend> make_terminal_backend(const std::string& program);

// What stays in the terminal when a program ends, as the PC's display kept its last screen:
// the rows that are not blank, as UTF-8 lines without their trailing blanks.
std::string last_screen_text(const Screen& screen);

}  // namespace pc
