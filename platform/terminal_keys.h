// The pure parts of the terminal backend, apart from curses so that tests can check them: curses
// key codes as the PC's keys, and the PC palette as curses colours. The curses values are
// repeated here as plain numbers; terminal.cpp checks them against curses when it compiles.
#pragma once

#include <optional>
#include <string>

namespace pc {

// Key codes that curses reports for the keys the PC knows.
namespace curses_key {
inline constexpr int kDown = 0402;
inline constexpr int kUp = 0403;
inline constexpr int kLeft = 0404;
inline constexpr int kRight = 0405;
inline constexpr int kHome = 0406;
inline constexpr int kBackspace = 0407;
inline constexpr int kF0 = 0410;
inline constexpr int kDelete = 0512;
inline constexpr int kInsert = 0513;
inline constexpr int kPageDown = 0522;
inline constexpr int kPageUp = 0523;
inline constexpr int kEnter = 0527;
inline constexpr int kEnd = 0550;

inline constexpr int function(int n) {
  return kF0 + n;
}
}  // namespace curses_key

// The curses colours in their own (ANSI) order, which is not the PC's.
namespace curses_colour {
inline constexpr int kBlack = 0;
inline constexpr int kRed = 1;
inline constexpr int kGreen = 2;
inline constexpr int kYellow = 3;
inline constexpr int kBlue = 4;
inline constexpr int kMagenta = 5;
inline constexpr int kCyan = 6;
inline constexpr int kWhite = 7;
// Added to a colour for its bright version on terminals with 16 colours.
inline constexpr int kBright = 8;
}  // namespace curses_colour

// The PC's key for what curses read: a key code when `is_function_key` (curses said
// KEY_CODE_YES), otherwise the code point of a typed character. Nothing when the key has no PC
// form, among them a character that code page 437 lacks; the caller refuses it.
std::optional<std::string> translate_curses_key(int code, bool is_function_key);

// The PC's Alt+key for a character that came right after Esc (within the Esc delay), the form
// in which a terminal sends Alt+key: code 0 and the scan code of the key the character is on
// (Alt+A is 0, 30; Alt+1 is 0, 120). Nothing for a character that has no Alt form.
std::optional<std::string> alt_key(int code);

// The curses colour of a PC colour 0 to 15: 0 to 7, plus kBright for PC colours 8 to 15.
int curses_colour_of_pc(int pc_colour);

}  // namespace pc
