// The program itself, headless: every sort key in turn, then Esc.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/test_support.h"

namespace {

using testing_support::bin_dir;
using testing_support::drive_env;
using testing_support::ended_as_expected;
using testing_support::frame_row;
using testing_support::run_executable;
using testing_support::TempDrive;

// The half block U+2580 takes three bytes in UTF-8, so bar(2) is six bytes long: the length here
// counts blocks, while substr in the test counts bytes.
std::string bar(int length) {
  std::string text;
  for (int k = 0; k < length; ++k) text += "\u2580";
  return text;
}

TEST(SiftshowRun, SortsWithEveryKeyAndEndsWithEsc) {
  TempDrive d;
  auto r = run_executable(bin_dir() / "siftshow", "IBHESQ\x1b", drive_env(d));
  EXPECT_TRUE(ended_as_expected(r, "every sort key, then Esc"));
  auto frames = r.frames();
  ASSERT_EQ(frames.size(), 8u) << "the first screen, one after each sort, the last";
  EXPECT_EQ(frames[0].substr(0, frames[0].find('\n')), "--- frame 1 SIFTSHOW");
  // Four bytes are one three-byte block and a blank, so this fails only when the shortest bar
  // already stands on row 1.
  EXPECT_NE(frame_row(frames[0], 1).substr(0, 4), bar(1) + " ") << "the bars start in random order";
  const char* titles[] = {"Insertion", "Bubble", "Heap", "Exchange", "Shell", "Quick"};
  for (int k = 1; k <= 6; ++k) {
    const std::string& frame = frames[static_cast<size_t>(k)];
    for (int row = 1; row <= 43; ++row) {
      const std::string line = frame_row(frame, row);
      ASSERT_EQ(line.substr(0, line.find(' ')), bar(row)) << titles[k - 1] << " row " << row;
    }
    // The time lines share their rows with the bars: Insertion (k = 1) is looked for on row 5,
    // Quick (k = 6) on row 10.
    const std::string time_line = frame_row(frame, k + 4);
    EXPECT_NE(time_line.find(std::string("  ") + titles[k - 1]), std::string::npos) << time_line;
    EXPECT_NE(time_line.find(" seconds  "), std::string::npos) << time_line;
  }
  const std::string& last = frames.back();
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(frame_row(last, row), "") << row;
  EXPECT_EQ(frame_row(last, 26), "") << "back on 25 rows";
  // frame_row also gives an empty text for a row that does not exist, so this count is what proves
  // that 25 rows are there.
  EXPECT_EQ(std::count(last.begin(), last.end(), '\n'), 26) << "the header and 25 rows";
}

}  // namespace
