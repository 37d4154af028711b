// The hand-over record MENU_NUR.SEQ from any bytes: read, written, and read back the same.
#include <cstdint>

#include "desk/startup.h"
#include "tests/fuzz/fuzz_support.h"

using fuzz_support::require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto& f = fuzz_support::folders();
  const pc::Files files = f.files();
  f.write(kiro::kMenuStateFile, fuzz_support::text_of(data, size));
  const kiro::MenuState read = kiro::read_menu_state(files);
  kiro::read_menu_state_head(files);
  kiro::write_menu_state(files, read);
  const kiro::MenuState back = kiro::read_menu_state(files);
  require(kiro::menu_state_line(back) == kiro::menu_state_line(read),
          "the record written reads back the same");
  return 0;
}
