// A block of the program's built-in DATA: texts and numbers read in turn from a position that
// the program sets back to the block's start. A number read from a text, or anything read past
// the block's end, reads as 0, as malformed data always does.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace kiro::ephemeris_tests {

struct DataItem {
  std::string_view text;  // empty for a number
  double number = 0;
};

class DataReader {
 public:
  explicit DataReader(std::span<const DataItem> block) : block_(block) {}

  std::string_view read_text() {
    return pos_ < block_.size() ? block_[pos_++].text : std::string_view{};
  }
  double read_number() { return pos_ < block_.size() ? block_[pos_++].number : 0; }

 private:
  std::span<const DataItem> block_;
  std::size_t pos_ = 0;
};

}  // namespace kiro::ephemeris_tests
