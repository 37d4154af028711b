// The terminal backend's key decoder from any curses key code: nothing, or a key in the PC's
// form (one character, or code 0 and a scan code).
#include <cstdint>
#include <cstring>

#include "platform/terminal_keys.h"
#include "tests/fuzz/fuzz_support.h"

using fuzz_support::require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < sizeof(int) + 1) return 0;
  int code;
  std::memcpy(&code, data + 1, sizeof code);
  const std::optional<std::string> key = pc::translate_curses_key(code, (data[0] & 1) != 0);
  if (key) {
    require(key->size() == 1 || (key->size() == 2 && (*key)[0] == '\0'),
            "a key is one character or extended");
  }
  (void)pc::curses_colour_of_pc(code);
  return 0;
}
