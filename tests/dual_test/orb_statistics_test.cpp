// The orb statistics: the classes of one minute, the line of "STATIST.DAT", the page of the
// counts and the store, which reads the file whole and writes it back with one more line.
#include "programs/dual_test/orb_statistics.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/failure.h"
#include "tests/support/test_support.h"

namespace kiro::dual_test {
namespace {

using testing_support::TestMachine;

// Event 1 of a run whose hits have the given values.
DualTestState with_hits(const std::vector<double>& values) {
  // The list of hits and the event's own count are two separate things: record_aspect_hit is given
  // only the list, so hits_of(1) has to be set here to match. An empty vector gives an event
  // without hits.
  DualTestState s;
  for (double v : values) record_aspect_hit(s.hits, v);
  s.events.count = 1;
  s.events.hits_of(1) = static_cast<short>(values.size());
  s.run.current = 1;
  return s;
}

// "STATIST.DAT" of the current folder: its bytes, or set to `content`.
std::string read_statist(const TestMachine& t) {
  return testing_support::read_file(t.drive.cwd() / kOrbStatisticsFile);
}
void write_statist(const TestMachine& t, const std::string& content) {
  // Binary mode keeps the "\r\n" and a byte 26 as they are given. The temporary stream closes at
  // the end of the statement, so the file is complete before the store opens it.
  std::ofstream(t.drive.cwd() / kOrbStatisticsFile, std::ios::binary) << content;
}

// Both ends are included, so lines(1, 30) has 30 lines. The running number makes each line
// different, which shows a line that was lost, doubled or moved.
std::string lines(int first, int last) {
  std::string text;
  for (int n = first; n <= last; ++n) text += "$#, " + std::to_string(n) + ", 0\r\n";
  return text;
}

std::string empty_lines(int n) {
  std::string text;
  for (int i = 0; i < n; ++i) text += "\r\n";
  return text;
}

TEST(OrbClass, ClassesOfOneMinuteAndTheRest) {
  // The sign is dropped and the class is the whole part plus one, with 11 as the highest: -3.5
  // gives 3 + 1 = 4, 9.99 gives 10, and both 10.00 and 450 give 11. A value right on a limit
  // belongs to the class above it, as 0.99 and 1.00 show.
  const struct {
    double value;
    int cls;
  } cases[] = {{0, 1},     {0.99, 1},   {1.00, 2},  {-1.00, 2}, {5.5, 6},
               {9.99, 10}, {10.00, 11}, {12.5, 11}, {-3.5, 4},  {450, 11}};
  for (const auto& c : cases) EXPECT_EQ(orb_class(c.value), c.cls) << c.value;
}

TEST(OrbStatisticsLine, CountsInClassOrder) {
  // 0.2 and 0.0 fall in class 1, the values 1.5, 1.1, 1.9, 1.99 and -1.4 in class 2, and 2.0 in
  // class 3, hence 2, 5, 1. The counts are indexed from 0, so [1] is class 2; among the first
  // three hits it holds 1.5 and 1.1.
  const DualTestState s = with_hits({0.2, 1.5, 1.1, 2.0, 1.9, 1.99, 0.0, -1.4});
  const OrbCounts counts = count_orbs(s.hits, 8);
  EXPECT_EQ(orb_statistics_line(counts), "$#, 2, 5, 1, 0, 0, 0, 0, 0, 0, 0, 0");
  EXPECT_EQ(orb_statistics_line(OrbCounts{}), "$#, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0");
  // Only the event's own hits count, not what the list holds beyond them.
  EXPECT_EQ(count_orbs(s.hits, 3)[1], 2);
}

TEST(OrbStatisticsPage, CountsUnderTheirHeadingsThenTheStoreQuestion) {
  TestMachine t("x");
  // 0.5 and 0.7 make the 2 under "<1", 2.25 the 1 under "<3", -9.99 the 1 under "<10", and 10 and
  // 33.3 the 2 under ">10".
  DualTestState s = with_hits({0.5, 0.7, -9.99, 10, 33.3, 2.25});
  orb_statistics(t.machine, s);
  const pc::Screen& screen = t.machine.screen();
  EXPECT_EQ(screen.text_at(4, 7, 1), "\xcd");
  EXPECT_EQ(screen.row_text(5).substr(6, 63),
            "ORBIS :    <1   <2   <3   <4   <5   <6   <7   <8   <9  <10  >10");
  EXPECT_EQ(screen.text_at(6, 76, 1), "\xc4");
  // Each count stands under its class heading.
  EXPECT_EQ(screen.row_text(7).substr(6, 64),
            "Number :    2    0    1    0    0    0    0    0    0    1    2 ");
  EXPECT_EQ(screen.text_at(24, 10, 40), " Do you wish to store these DATA .... S ");
  EXPECT_EQ(screen.cell(24, 10).attr, pc::make_attr(0, 7));
  // The question is drawn in reverse, so the foreground has to be back at 7 for whatever prints
  // next.
  EXPECT_EQ(screen.fg(), 7);
}

TEST(OrbStatisticsStore, TheFileReadWholeAndWrittenBackWithOneMoreLine) {
  // The run of each case has no hits, so the line added by the store is this one and only the
  // handling of the old content differs.
  const std::string zeros = "$#, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0\r\n";
  // The table holds 30 lines. With 29 the new line still fits; with 30 or more the file stays
  // untouched and one beep reports it. Lines are counted by their ends and not by their content,
  // so 30 empty ones fill the table too.
  const struct {
    const char* what;
    std::string before;
    std::string keys;
    std::string after;
    int beeps;
  } cases[] = {
      {"an empty file becomes one line", "", "S", zeros, 0},
      {"lower case stores too", "", "s", zeros, 0},
      {"five old lines stay as they were", lines(1, 5), "S", lines(1, 5) + zeros, 0},
      {"a last line without its line end", "$#, 1, 0", "S", "$#, 1, 0\r\n" + zeros, 0},
      {"29 lines fill the table", lines(1, 29), "S", lines(1, 29) + zeros, 0},
      {"a full table is left as it is", lines(1, 30), "S", lines(1, 30), 1},
      {"and a longer file too", lines(1, 31), "S", lines(1, 31), 1},
      {"any other key stores nothing", lines(1, 2), "\r", lines(1, 2), 0},
      {"empty, blank and byte-26 lines are lines like any other",
       "$#, 1\r\n\r\n   \r\n\x1a\r\n$#, 5\r\n", "S",
       "$#, 1\r\n\r\n   \r\n\x1a\r\n$#, 5\r\n" + zeros, 0},
      {"five empty lines become six lines", empty_lines(5), "S", empty_lines(5) + zeros, 0},
      {"what follows a byte 26 is kept", "$#, 1\x1a\r\n$#, 2\r\n", "S",
       "$#, 1\x1a\r\n$#, 2\r\n" + zeros, 0},
      {"30 empty lines fill the table", empty_lines(30), "S", empty_lines(30), 1},
  };
  for (const auto& c : cases) {
    TestMachine t(c.keys);
    write_statist(t, c.before);
    DualTestState s = with_hits({});
    orb_statistics(t.machine, s);
    EXPECT_EQ(read_statist(t), c.after) << c.what;
    EXPECT_EQ(t.backend.beeps(), c.beeps) << c.what;
  }
}

TEST(OrbStatisticsStore, AMissingFileIsANewOneThatTheStoreMakes) {
  TestMachine t("S");
  // 1 is in class 2, 0.5 in class 1 and 12 in class 11, which gives ones in the first, second and
  // last place.
  DualTestState s = with_hits({1, 0.5, 12});
  orb_statistics(t.machine, s);
  EXPECT_EQ(read_statist(t), "$#, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1\r\n");
  EXPECT_EQ(t.backend.beeps(), 0);

  TestMachine other_key("\r");
  orb_statistics(other_key.machine, s);
  EXPECT_FALSE(std::filesystem::exists(other_key.drive.cwd() / kOrbStatisticsFile))
      << "nothing is made unless S is pressed";
}

TEST(OrbStatisticsStore, AFileThatCannotBeWrittenIsAFileError) {
  namespace fs = std::filesystem;
  TestMachine read_only("S");
  write_statist(read_only, lines(1, 2));
  // The file can still be read, so the old lines load and the failure comes from writing them
  // back.
  fs::permissions(read_only.drive.cwd() / kOrbStatisticsFile, fs::perms(0444));
  DualTestState s = with_hits({1});
  // The exception is caught by hand because its text is checked as well; ADD_FAILURE covers the
  // case where nothing is thrown.
  try {
    orb_statistics(read_only.machine, s);
    ADD_FAILURE() << "a read-only file was written";
  } catch (const pc::Failure& f) {
    EXPECT_STREQ(f.what(), "cannot write file: STATIST.DAT");
  }
  EXPECT_EQ(read_statist(read_only), lines(1, 2));

  TestMachine folder("S");
  fs::create_directory(folder.drive.cwd() / kOrbStatisticsFile);
  try {
    orb_statistics(folder.machine, s);
    ADD_FAILURE() << "a folder in the file's place was taken for a missing file";
  } catch (const pc::Failure& f) {
    EXPECT_STREQ(f.what(), "a folder, not a file: STATIST.DAT");
  }
  // The folder has to survive the failed store; it must not be replaced by a file.
  EXPECT_TRUE(fs::is_directory(folder.drive.cwd() / kOrbStatisticsFile));
}

}  // namespace
}  // namespace kiro::dual_test
