// Texts the terminal backend shows outside the screen model, laid out for a terminal of any
// size; apart from curses so that tests can check them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pc {

// The text broken at blanks into lines of at most `width` characters (a word longer than a
// line is cut into pieces), at most `rows` lines; nothing when there is no room at all.
std::vector<std::string> wrapped_lines(std::string_view text, int width, int rows);

// A terminal's control sequence without its padding ("$<5>", "$<2*/>"), the waits a slow
// terminal needs after it: written at once, it is the sequence alone.
std::string without_padding(std::string_view sequence);

}  // namespace pc
