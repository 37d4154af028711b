// KIRO_7M run whole and headless, as KIRO starts it: a dual test of both charts and a
// correction of the radix, each through the event list, the lists, the orb statistics stored
// with S, a hardcopy, and N, which starts KIRO (a stand-in that shows one screen).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "desk/startup.h"
#include "tests/dual_test/dual_test_fixture.h"

namespace kiro::dual_test {
namespace {

namespace fs = std::filesystem;
using testing_support::ended_as_expected;
using testing_support::frame_row;
using testing_support::frames_with;

struct DualTestEndToEnd : testing_support::EndToEndTest {
  void SetUp() override {
    // KIRO_7M starts KIRO from its own folder: there it is a stand-in.
    install("kiro_7m", {{"echo_program", "kiro"}});
    drive.write("RADIX.SEQ", kRadixFile);
    drive.write("EPOCH.SEQ", kEpochFile);
    std::ofstream(drive.cwd() / "STATIST.DAT", std::ios::binary)
        << "$#, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0\r\n";
  }

  testing_support::RunResult run(short item, const std::string& keys) {
    drive.write(
        "MENU_NUR.SEQ",
        menu_state_line({.item = item, .menu = 1, .charts = item == 3 ? 9.0 : 7.0}) + "\r\n");
    return run_program(keys);
  }

  std::vector<std::string> statist() const {
    return lines_of(read_file(drive.cwd() / "STATIST.DAT"));
  }
  std::vector<std::string> printed() const { return lines_of(read_file(drive.printer())); }
};

// Two events; the list of the first; its statistics stored; printed; the next event with its
// list; new data.
const std::string kDualTestKeys = std::string(
                                      "0612"
                                      "2005\n"
                                      "Wedding\n"
                                      "c") +
                                  "0301"
                                  "2010\n"
                                  "Move\n"
                                  "e" +
                                  "12\n"
                                  "s" +
                                  std::string("\0P", 2) + "\r" + "yS" + "h" +
                                  "x"
                                  "\r" +
                                  "n" +
                                  "x\n"
                                  "5\n"
                                  "E";

TEST_F(DualTestEndToEnd, DualTestOfBothChartsThenNewData) {
  const auto r = run(3, kDualTestKeys);
  ASSERT_TRUE(ended_as_expected(r, "dual test of both charts"));
  const std::vector<std::string> frames = r.frames();
  EXPECT_EQ(frames.front().substr(0, 20), "--- frame 1 KIRO_7M\n");
  EXPECT_NE(frames.front().find("C = CONTINUE ,  R = REPEAT ,  E = END"), std::string::npos);

  // The lists of both events, with the pairings of both charts.
  const std::vector<std::string> lists = frames_with(frames, "D U A L - T E S T");
  ASSERT_GE(lists.size(), 3u) << "event 1, scrolled down once, event 2";
  EXPECT_EQ(frame_row(lists[0], 2).substr(0, 21), "     1.EVENT :Wedding");
  EXPECT_EQ(frame_row(lists[0], 25),
            "  SCROLL SCREEN --→ [↓] or [↑] , PgDn or PgUp , End or Home    Cont.--→ RETURN");
  EXPECT_EQ(frame_row(lists[1], 9), frame_row(lists[0], 10)) << "Down moves the window one line";
  EXPECT_EQ(frame_row(lists.back(), 2).substr(0, 18), "     2.EVENT :Move");
  bool both_charts = false;
  for (int row = 9; row <= 23; ++row)
    both_charts = both_charts || frame_row(lists[0], row).find("E/R") != std::string::npos;
  EXPECT_TRUE(both_charts);

  // The statistics page, then its line stored after the old one.
  const std::vector<std::string> stats = frames_with(frames, "ORBIS :    <1");
  ASSERT_EQ(stats.size(), 1u);
  const std::vector<std::string> lines = statist();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "$#, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0");
  EXPECT_EQ(lines[1].substr(0, 4), "$#, ");
  // Twelve minutes: the counts of the first event's hits, all in the first twelve classes.
  std::string counts = lines[1].substr(2);
  int total = 0;
  for (size_t p = counts.find(", "); p != std::string::npos; p = counts.find(", ", p + 1)) {
    total += std::stoi(counts.substr(p + 2));
  }
  EXPECT_GT(total, 15) << "more hits than one page of the list";

  // The hardcopy of the first event's list.
  const std::vector<std::string> p = printed();
  ASSERT_GT(p.size(), 10u);
  EXPECT_EQ(p[0].substr(0, 21), "     1.EVENT :Wedding");
  EXPECT_EQ(p[5], "                               ASPECTS             ASP       ORB");
  EXPECT_EQ(p[7], frame_row(lists[0], 9)) << "the first hit as the list showed it";
  // The listing's lines, its three empty lines, and the line that the stand-in of KIRO prints.
  EXPECT_EQ(static_cast<int>(p.size()), 7 + total + 3 + 1);
  EXPECT_EQ(p.back(), "PRINTED x");

  // N started KIRO; the hand-over record was never written, the planets were.
  EXPECT_FALSE(frames_with(frames, "--- frame 1 ECHO").empty());
  EXPECT_EQ(drive.read("MENU_NUR.SEQ"),
            menu_state_line({.item = 3, .menu = 1, .charts = 9}) + "\r\n");
  EXPECT_EQ(lines_of(drive.read("PL_RADIX.SEQ")).size(), 10u);
  EXPECT_EQ(lines_of(drive.read("PL_EPOCH.SEQ")).size(), 10u);
}

// Both ways; one event; a time one minute later; the statistics stored; printed; new data.
const std::string kCorrectionKeys = std::string("3\n") +
                                    "0612"
                                    "2005\n"
                                    "Wedding\n"
                                    "e" +
                                    "30\n"
                                    "s" +
                                    "\r" +
                                    "t"
                                    "1431"
                                    "00\n"
                                    "\r" +
                                    "yS" + "h" + "n" +
                                    "x\n"
                                    "5\n"
                                    "E";

TEST_F(DualTestEndToEnd, CorrectionAtANewTimeThenNewData) {
  const auto r = run(4, kCorrectionKeys);
  ASSERT_TRUE(ended_as_expected(r, "correction at a new time"));
  const std::vector<std::string> frames = r.frames();
  EXPECT_NE(frames.front().find("CORRECTION"), std::string::npos) << "the combination comes first";

  const std::vector<std::string> lists = frames_with(frames, "C O R R E C T I O N");
  ASSERT_EQ(lists.size(), 2u) << "the first run and the run at the new time";
  EXPECT_NE(frame_row(lists[0], 5).find("UT : 14h30m00s"), std::string::npos);
  EXPECT_NE(frame_row(lists[1], 5).find("UT : 14h31m00s"), std::string::npos);
  const std::vector<std::string> prompt = frames_with(frames, " New time (GMT) ---> ");
  ASSERT_FALSE(prompt.empty());
  EXPECT_NE(frame_row(prompt.back(), 12).find(" New time (GMT) ---> 14h31m00"), std::string::npos);

  const std::vector<std::string> lines = statist();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].substr(0, 4), "$#, ");

  const std::vector<std::string> p = printed();
  ASSERT_GT(p.size(), 7u);
  EXPECT_EQ(p[0].substr(0, 21), "     1.EVENT :Wedding");
  EXPECT_NE(p[0].find("C O R R E C T I O N"), std::string::npos);
  EXPECT_NE(p[3].find("UT : 14h31m00s"), std::string::npos) << "the listing of the new time";
  EXPECT_EQ(p[7], frame_row(lists[1], 9));

  EXPECT_FALSE(frames_with(frames, "--- frame 1 ECHO").empty());
  EXPECT_EQ(drive.read("RADIX.SEQ"), kRadixFile) << "the trial time is not written";
}

// One event, its list left with RETURN, its statistics stored, E.
const std::string kStoreOnceKeys = std::string(
                                       "0612"
                                       "2005\n"
                                       "Wedding\n"
                                       "e") +
                                   "12\n"
                                   "s" +
                                   "\r" + "yS" + "E";

TEST_F(DualTestEndToEnd, TheFirstStoreMakesTheStatisticsFile) {
  const struct {
    const char* what;
    bool file_there;
  } cases[] = {{"a fresh folder without the file", false}, {"an empty file", true}};
  for (const auto& c : cases) {
    fs::remove(drive.cwd() / "STATIST.DAT");
    if (c.file_there) std::ofstream(drive.cwd() / "STATIST.DAT", std::ios::binary);
    const auto r = run(3, kStoreOnceKeys);
    EXPECT_TRUE(ended_as_expected(r, c.what));
    const std::vector<std::string> lines = statist();
    ASSERT_EQ(lines.size(), 1u) << c.what;
    EXPECT_EQ(lines[0].substr(0, 4), "$#, ") << c.what;
    EXPECT_EQ(read_file(drive.cwd() / "STATIST.DAT").substr(lines[0].size()), "\r\n") << c.what;
    // The run went on: the result menu again after the store, where E ended it.
    const std::vector<std::string> frames = r.frames();
    const size_t page = testing_support::find_frame(frames, 0, "ORBIS :    <1");
    EXPECT_LT(testing_support::find_frame(frames, page, "END of program"), frames.size()) << c.what;
  }
}

}  // namespace
}  // namespace kiro::dual_test
