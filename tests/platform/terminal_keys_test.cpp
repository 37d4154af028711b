/*
 * Checks how terminal input becomes PC key strings and how PC colours become curses ones. A plain
 * key is a string of one code page 437 byte, an extended key is a zero byte followed by a scan
 * code, and input without a PC form gives an empty optional. A character that came after Esc goes
 * through alt_key instead, which gives the extended key for Alt with that character's key. The
 * last test covers the text made from the rows of a screen that are not blank.
 */
#include "platform/terminal_keys.h"

#include <gtest/gtest.h>

#include "platform/keys.h"
#include "platform/screen.h"
#include "platform/terminal.h"

namespace pc {
namespace {

TEST(TerminalKeys, CursesCodesBecomeThePcKeys) {
  struct Case {
    const char* what;
    int code;
    bool function_key;
    std::string key;
  };
  // function_key decides how code is read, since a curses key code and a character can share a
  // number. F1 and F10 give 59 and 68, which is 58 plus the key number, but F12 gives 0x86 = 134
  // and not 70.
  const Case cases[] = {
      {"Home", curses_key::kHome, true, extended_key(Scan::Home)},
      {"Up", curses_key::kUp, true, extended_key(Scan::Up)},
      {"PgUp", curses_key::kPageUp, true, extended_key(Scan::PgUp)},
      {"Left", curses_key::kLeft, true, extended_key(Scan::Left)},
      {"Right", curses_key::kRight, true, extended_key(Scan::Right)},
      {"End", curses_key::kEnd, true, extended_key(Scan::End)},
      {"Down", curses_key::kDown, true, extended_key(Scan::Down)},
      {"PgDn", curses_key::kPageDown, true, extended_key(Scan::PgDn)},
      {"Ins", curses_key::kInsert, true, extended_key(Scan::Ins)},
      {"Del", curses_key::kDelete, true, extended_key(Scan::Del)},
      {"F1", curses_key::function(1), true, std::string{'\0', 59}},
      {"F10", curses_key::function(10), true, std::string{'\0', 68}},
      {"F12, the print-screen key", curses_key::function(12), true, std::string{'\0', '\x86'}},
      {"Enter key", curses_key::kEnter, true, "\r"},
      {"Enter as 10", 10, false, "\r"},
      {"Enter as 13", 13, false, "\r"},
      {"Backspace key", curses_key::kBackspace, true, "\b"},
      {"Backspace as 127", 127, false, "\b"},
      {"Backspace as Ctrl+H", 8, false, "\b"},
      {"Esc", 27, false, "\x1b"},
      {"Ctrl+P passes for the print screen", 16, false, "\x10"},
      {"a letter", 'a', false, "a"},
      {"u with diaeresis", 0x00FC, false, "\x81"},
      {"box corner", 0x2554, false, "\xc9"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(translate_curses_key(c.code, c.function_key), c.key) << c.what;
  }
}

TEST(TerminalKeys, KeysWithoutAPcFormAreRefused) {
  struct Case {
    const char* what;
    int code;
    bool function_key;
  };
  // The second row has the number that the test above turns into Backspace; with function_key
  // false it is a character, so it must be refused.
  const Case cases[] = {
      {"euro sign, not in code page 437", 0x20AC, false},
      {"a character whose code is KEY_BACKSPACE's number", curses_key::kBackspace, false},
      {"a glyph of a control byte (left arrow would read as Esc)", 0x2190, false},
      {"code 0, half an extended key", 0, false},
      {"F11", curses_key::function(11), true},
      {"a function key past F12", curses_key::function(13), true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(translate_curses_key(c.code, c.function_key), std::nullopt) << c.what;
  }
}

TEST(TerminalKeys, PcPaletteInCursesColours) {
  using namespace curses_colour;

  struct Case {
    const char* what;
    int pc;
    int curses;
  };
  // The PC has blue in bit 0 and red in bit 2, curses the reverse, so the numbers cannot be passed
  // through. From 8 up the colour is that of the number less 8, plus kBright: 9 is blue (1) made
  // bright.
  const Case cases[] = {
      {"black", 0, kBlack},
      {"blue", 1, kBlue},
      {"cyan", 3, kCyan},
      {"red", 4, kRed},
      {"brown", 6, kYellow},
      {"light grey", 7, kWhite},
      {"dark grey", 8, kBlack + kBright},
      {"light blue", 9, kBlue + kBright},
      {"light red", 12, kRed + kBright},
      {"yellow", 14, kYellow + kBright},
      {"white", 15, kWhite + kBright},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(curses_colour_of_pc(c.pc), c.curses) << "PC " << c.pc << " " << c.what;
  }
}

TEST(TerminalKeys, EscAndACharacterAreAltOfTheKeyItIsOn) {
  struct Case {
    int code;
    int scan;  // 0: no Alt form, the Esc stays Esc
  };
  // Shifted and unshifted characters of one key share a code, as 1 and ! both give 120. The digits
  // run on from there: 9 is 128, 0 is 129, then - and = follow with 130 and 131.
  const Case cases[] = {{'a', 30},  {'A', 30},  {'q', 16},  {'p', 25},  {'l', 38},
                        {'z', 44},  {'m', 50},  {'1', 120}, {'!', 120}, {'9', 128},
                        {'0', 129}, {'-', 130}, {'=', 131}, {'[', 26},  {';', 39},
                        {'`', 41},  {'\\', 43}, {'/', 53},  {'?', 53},  {' ', 0},
                        {'\r', 0},  {27, 0},    {0, 0},     {0xfc, 0},  {-1, 0}};
  for (const Case& c : cases) {
    std::optional<std::string> key = alt_key(c.code);
    if (c.scan == 0) {
      EXPECT_FALSE(key) << c.code;
    } else {
      // The string is built from a list of characters because one built from a plain literal would
      // end at the leading zero byte.
      EXPECT_EQ(key, std::string({'\0', static_cast<char>(c.scan)})) << c.code;
    }
  }
}

TEST(LastScreen, TheRowsThatAreNotBlankStayInTheTerminal) {
  Screen s;
  s.locate(3, 1);
  s.print("MENU");
  s.locate(12, 27);
  s.print(" PLEASE INPUT << PLOTAR >> ");
  s.locate(25, 1);
  s.print("\xc9\xcd\xbb   ");
  // PLEASE has 27 blanks before it: 26 columns left of column 27 and the blank that opens the
  // printed text.
  EXPECT_EQ(last_screen_text(s),
            "MENU\n                           PLEASE INPUT << PLOTAR >>\n╔═╗\n");
  EXPECT_EQ(last_screen_text(Screen()), "");
}

}  // namespace
}  // namespace pc
