// Both programs themselves, headless: an event with the defaults, a hardcopy, a new event,
// the end; the frames, the printer file and the exit status.
#include <gtest/gtest.h>

#include "tests/ephemeris_tests/screen_helpers.h"
#include "tests/support/test_support.h"

namespace {

using eph_test::printed_lines;
using testing_support::bin_dir;
using testing_support::drive_env;
using testing_support::ended_as_expected;
using testing_support::frame_row;
using testing_support::run_executable;
using testing_support::TempDrive;

// The frames whose first row holds a text.
int frames_with(const std::vector<std::string>& frames, int row, const std::string& text) {
  int n = 0;
  // Each comparison adds 0 or 1, so a frame counts once however often the text occurs in the row.
  for (const std::string& f : frames) n += frame_row(f, row).find(text) != std::string::npos;
  return n;
}

TEST(Q79Run, DefaultsHardcopyNewEventEnd) {
  TempDrive d;
  // Two Enters keep the defaults of the entry fields and c continues from the box; h prints the
  // first event, n starts the second and e ends.
  auto r = run_executable(bin_dir() / "q_79",
                          "\n\nc"
                          "h"
                          "n"
                          "\n\nc"
                          "e",
                          drive_env(d, "2000-01-01 10:00:00"));
  ASSERT_TRUE(ended_as_expected(r, "two events, the second printed"));
  const auto frames = r.frames();
  EXPECT_EQ(frames[0].substr(0, frames[0].find('\n')), "--- frame 1 Q_79");
  EXPECT_EQ(frame_row(frames[0], 11), "           DATE        01/01/2000");
  // 2 x 3 frames and one more for the bar redrawn after H make 7, so frames[3] is that redrawn bar
  // and the last frame is the second event's table.
  ASSERT_EQ(frames.size(), 7u) << "per event: entry, Repeat/Continue box, table; the bar after H";
  EXPECT_EQ(frames_with(frames, 4, "E V E N T"), 4);
  // Once the event is printed the bar no longer offers HARDCOPY; the second table, not printed,
  // still does.
  EXPECT_EQ(frame_row(frames[3], 24), "               NEW EVENT ---> N     END ---> E")
      << "after H";
  const std::string& table = frames.back();
  EXPECT_EQ(frame_row(table, 3), "      EVENT DATE : 01/01/2000    E7 =  23\u00b026'16\"");
  // The columns agree with each other: 280°43'29" divided by 15 is 18h42m54s.
  EXPECT_EQ(
      frame_row(table, 8),
      "      SU 09CP51'29\"  + 0\u00b000'00\"   280\u00b043'29\"  -23\u00b004'17\"     18h42m54s");
  EXPECT_EQ(frame_row(table, 24),
            "               HARDCOPY ---> H     NEW EVENT ---> N     END ---> E");
  // H came before N, so this is the first event's listing; both events use the defaults, hence the
  // same figures as in the second table.
  const auto lines = printed_lines(d.printer().string());
  ASSERT_EQ(lines.size(), 19u) << "one listing";
  EXPECT_EQ(lines[0], std::string(33, ' ') + "POSITIONS OF PLANETS");
  EXPECT_EQ(
      lines[7],
      "      SU 09CP51'29\"  + 0\u00b000'00\"   280\u00b043'29\"  -23\u00b004'17\"   18h42m54s");
}

TEST(RaruvRun, DefaultsTwoHardcopiesEnd) {
  TempDrive d;
  // Four fields to accept here, then h and H, which shows that both cases of the key work and that
  // an event can be printed twice.
  auto r = run_executable(bin_dir() / "raruv",
                          "\n\n\n\nc"
                          "h"
                          "H"
                          "e",
                          drive_env(d, "2000-01-01 10:00:00"));
  ASSERT_TRUE(ended_as_expected(r, "one event, printed"));
  const auto frames = r.frames();
  EXPECT_EQ(frames[0].substr(0, frames[0].find('\n')), "--- frame 1 RARUV");
  EXPECT_EQ(frame_row(frames[0], 13), "           DELTA T     _");
  // Unlike in Q_79, the hardcopies add no frame.
  ASSERT_EQ(frames.size(), 4u) << "entry, Repeat/Continue box, table with the bar, the end";
  EXPECT_EQ(frames_with(frames, 1, "POSITIONS OF SUN"), 2);
  EXPECT_EQ(frame_row(frames[2], 24),
            "          HARDCOPY ---> H     MENU ---> M     END of Program ---> E");
  // The last frame still holds the table; only its bar has gone.
  const std::string& table = frames.back();
  EXPECT_EQ(frame_row(table, 3),
            "      EVENT DATE : 01/01/2000          DT : 0s              TIME : 12h00m00s");
  // Just the label is compared, the first 26 columns, not the figures after it.
  EXPECT_EQ(frame_row(table, 7).substr(0, 26), "      BRUK I/II(HOLSTEDT) ");
  EXPECT_EQ(frame_row(table, 9).substr(0, 26), "      TEN HOL COMPENDIUM  ");
  EXPECT_EQ(frame_row(table, 24), "") << "the bar is blanked after E";
  const auto lines = printed_lines(d.printer().string());
  ASSERT_EQ(lines.size(), 24u) << "two listings";
  EXPECT_EQ(lines[2], "      EVENT DATE : 01/01/2000    DT : 0s");
  EXPECT_EQ(lines[14], lines[2]);
}

TEST(Q79Run, KeysRunningOutEndWithTheErrorReport) {
  TempDrive d;
  // A single Enter leaves the program waiting at the entry for a key that never comes; it must
  // stop with status 3 and a message under its own name rather than hang.
  auto r = run_executable(bin_dir() / "q_79", "\n", drive_env(d));
  EXPECT_TRUE(ended_as_expected(r, "keys run out", {3, "Q_79: end of keyboard input\n"}));
}

}  // namespace
