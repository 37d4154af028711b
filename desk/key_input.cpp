/*
 * Turns a keystroke into one code that callers can compare with capitals: "m" is 109 and comes
 * back as 77, while digits pass unchanged.
 */
#include "desk/key_input.h"

namespace kiro {
namespace {
constexpr int kLastUpperCode = 90;  // "Z"
constexpr int kCaseOffset = 32;
}  // namespace

int key_code_upper(const std::string& key) {
  if (key.size() != 1) return -1;
  int code = static_cast<unsigned char>(key[0]);
  return code > kLastUpperCode ? code - kCaseOffset : code;
}

int wait_key_upper(pc::Machine& machine) {
  for (;;) {
    std::string key = machine.wait_key();
    if (!key.empty()) return key_code_upper(key);
  }
}

}  // namespace kiro
