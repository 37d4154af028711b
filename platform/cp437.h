// Code page 437, the PC's character set, against Unicode: the one table the suite uses to show
// its bytes on a UTF-8 terminal, in frames and on the printer, and to take typed characters.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pc {

// The box-drawing bytes of the code page that the suite's frames and rules are made of.
namespace box {
inline constexpr char kHorizontal = '\xC4';         // ─
inline constexpr char kVertical = '\xB3';           // │
inline constexpr char kDownTee = '\xC2';            // ┬
inline constexpr char kCross = '\xC5';              // ┼
inline constexpr char kDoubleHorizontal = '\xCD';   // ═
inline constexpr char kDoubleVertical = '\xBA';     // ║
inline constexpr char kDoubleTopLeft = '\xC9';      // ╔
inline constexpr char kDoubleTopRight = '\xBB';     // ╗
inline constexpr char kDoubleBottomLeft = '\xC8';   // ╚
inline constexpr char kDoubleBottomRight = '\xBC';  // ╝
// A double side that a single rule meets from inside the box.
inline constexpr char kDoubleLeftTee = '\xC7';   // ╟
inline constexpr char kDoubleRightTee = '\xB6';  // ╢
}  // namespace box

// The arrow that points a menu line at its key.
inline constexpr char kRightArrow = '\x1A';  // →

// The Unicode code point that a code-page-437 byte shows as (0 as a blank, 1 to 31 as the PC's
// glyphs: 26 the right arrow, 24 and 25 the up and down arrows).
char32_t cp437_to_unicode(std::uint8_t byte);

// The code-page-437 byte of a code point; nothing when the code page lacks it.
std::optional<std::uint8_t> unicode_to_cp437(char32_t cp);

// A code-page-437 text as UTF-8.
std::string cp437_to_utf8(std::string_view text);

// Appends one code point as UTF-8.
void append_utf8(std::string& out, char32_t cp);

}  // namespace pc
