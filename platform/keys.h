// Keys as the PC gave them: a one-character text for an ordinary key, code 0 and the scan code
// for an extended key.
#pragma once

#include <string>

namespace pc {

inline constexpr char kEnter = 13;
inline constexpr char kEsc = 27;
inline constexpr char kBackspace = 8;

// Scan codes of the extended keys.
enum class Scan : unsigned char {
  F1 = 59,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  Home = 71,
  Up = 72,
  PgUp = 73,
  Left = 75,
  Right = 77,
  End = 79,
  Down = 80,
  PgDn = 81,
  Ins = 82,
  Del = 83,
  F12 = 134,
};

inline std::string extended_key(Scan scan) {
  return std::string{'\0', static_cast<char>(scan)};
}

inline bool is_extended(const std::string& key, Scan scan) {
  return key.size() == 2 && key[0] == '\0' &&
         static_cast<unsigned char>(key[1]) == static_cast<unsigned char>(scan);
}

// The print-screen key reaches no program: F12, or Ctrl+P (code 16).
inline bool is_print_screen(const std::string& key) {
  return key == std::string(1, '\x10') || is_extended(key, Scan::F12);
}

}  // namespace pc
