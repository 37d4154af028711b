// KIRO_7M's STATIST.DAT from any bytes: the lines with the new one added, never more than the
// file holds, the new line last.
#include <cstdint>

#include "programs/dual_test/orb_statistics.h"
#include "tests/fuzz/fuzz_support.h"

using fuzz_support::require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto& f = fuzz_support::folders();
  f.write(kiro::dual_test::kOrbStatisticsFile, fuzz_support::text_of(data, size));
  const std::string line = "$#, 1, 2, 3";
  const auto lines = kiro::dual_test::orb_statistics_with(f.files(), line);
  if (lines) {
    require(!lines->empty() && lines->back() == line, "the new line comes last");
    require(lines->size() <= static_cast<size_t>(kiro::dual_test::kOrbStatisticsLines),
            "no more lines than the file holds");
  }
  return 0;
}
