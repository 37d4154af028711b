// KIRO_8 run whole and headless from a drive D: with a radix, an epoch and a hand-over record:
// two events, the returns, the aspects in the viewer, a hardcopy, the search by body, both
// listings, the natal pages, the next event, and N, which starts a stand-in for KIRO.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/files.h"
#include "tests/support/test_support.h"

namespace {

namespace fs = std::filesystem;
using testing_support::chart_file;
using testing_support::ended_as_expected;
using testing_support::find_frame;
using testing_support::frame_row;
using testing_support::lines_of;

const std::string kRecord = " 5             7             9             0             0 \r\n";

struct SolarReturnEndToEnd : testing_support::EndToEndTest {
  testing_support::RunResult result;

  void SetUp() override {
    // KIRO_8 starts KIRO from its own folder: there it is a stand-in.
    install("kiro_8", {{"echo_program", "kiro"}});
    drive.write("RADIX.SEQ", chart_file(testing_support::kViennaRadix));
    drive.write("EPOCH.SEQ", chart_file(testing_support::kLinzEpoch));
    drive.write("MENU_NUR.SEQ", kRecord);
    const std::string keys = std::string("3\n") +  // planets and cusps
                             "06151990\nWedding\nc"
                             "01021991\nMove\ne" +  // two events
                             "a60\ns" +
                             std::string("\0P\0O\n", 5) +  // aspects: Down, End, RETURN
                             "h" + "dsu\n " +              // print, search the Sun
                             "1chm" + "2cm" + "pem" +      // listings, natal pages
                             "x" + "a\n" +                 // event 2 and its aspects
                             "n" + "x\n5\nE";              // KIRO: the stand-in
    result = run_program(keys);
  }
};

TEST_F(SolarReturnEndToEnd, EventsReturnsDirectionsListingsThenKiro) {
  ASSERT_TRUE(ended_as_expected(result, "events, returns, directions, then KIRO"));
  const std::vector<std::string> frames = result.frames();
  EXPECT_EQ(frames.front().substr(0, 20), "--- frame 1 KIRO_8\n\n");
  EXPECT_NE(frames.front().find("SOLAR RETURN"), std::string::npos);

  // The event list, then event 1's menu.
  size_t f = find_frame(frames, 0, " 2. DATE OF EVENT : 01/02/1991 , KIND OF EVENT : Move");
  ASSERT_LT(f, frames.size());
  f = find_frame(frames, f, "1.EVENT [ 06/15/1990] : Wedding");
  ASSERT_LT(f, frames.size());
  EXPECT_NE(frames[f].find("NEXT EVENT"), std::string::npos);

  // The aspects, scrolled to their end: the window's last line is the printout's last.
  f = find_frame(frames, f, "SOLAR '     R/E     ASPECTS");
  ASSERT_LT(f, frames.size());
  EXPECT_EQ(frame_row(frames[f], 25),
            " SCROLL SCREEN --→ [↓] or [↑] , PgDn or PgUp , End or Home  Continue --→ RETURN");
  const size_t end_frame = f + 2;
  ASSERT_LT(end_frame, frames.size());
  const std::string last_listed = frame_row(frames[end_frame], 23);

  // The printer took the aspects and the second page of the return times listing.
  const std::vector<std::string> paper = lines_of(testing_support::read_file(drive.printer()));
  ASSERT_GT(paper.size(), 30u);
  EXPECT_EQ(paper[0].substr(0, 49), "     1.EVENT : Wedding           SOLAR DIRECTIONS");
  size_t blank = 0;
  while (blank < paper.size() && !paper[blank].empty()) ++blank;
  ASSERT_LT(blank, paper.size());
  // The search finds more hits than the list holds: both say so after the list.
  const std::string full_note = std::string(6, ' ') + "LIST FULL: 258 HITS FOUND, 120 LISTED";
  EXPECT_EQ(frame_row(frames[end_frame], 24), full_note);
  EXPECT_EQ(paper[blank - 2], last_listed) << "viewer and printout end alike";
  EXPECT_EQ(paper[blank - 1], full_note);
  EXPECT_EQ(paper[blank + 1], "") << "three empty lines";
  EXPECT_EQ(paper[blank + 2], "");
  size_t page = blank + 3;
  ASSERT_LT(page + 20, paper.size());
  EXPECT_EQ(paper[page].substr(0, 50), "       1.EVENT : Wedding         SOLAR RETURN Sid.");
  EXPECT_NE(paper[page + 2].find("pren. date : 5/17/1910"), std::string::npos);
  ASSERT_EQ(paper.size(), page + 22) << "one page of the listing, then the stand-in's line";
  EXPECT_EQ(paper.back(), "PRINTED x");

  // The search by body: only lines of the Sun, then the prompt.
  f = find_frame(frames, end_frame, "proceed with \"RETURN\"");
  ASSERT_LT(f, frames.size());
  for (int row = 9; row <= 23 && !frame_row(frames[f], row).empty(); ++row) {
    EXPECT_NE(frame_row(frames[f], row).find("SUN"), std::string::npos) << row;
  }

  // Listing 2 turned to RE, the natal pages of both charts.
  f = find_frame(frames, f, "              RE :  SOL curr.R");
  ASSERT_LT(f, frames.size());
  f = find_frame(frames, f, "EPOCH  PLANETS");
  ASSERT_LT(f, frames.size());

  // Event 2: its returns and its own aspects, then KIRO.
  f = find_frame(frames, f, "2.EVENT [ 01/02/1991] : Move");
  ASSERT_LT(f, frames.size());
  EXPECT_NE(frames[f].find("More EVENTS"), std::string::npos);
  f = find_frame(frames, f, " 2.EVENT : Move");
  ASSERT_LT(f, frames.size());
  const size_t echo = find_frame(frames, f, " ECHO\n");
  ASSERT_LT(echo, frames.size());
  const std::string header = frames[echo - 1].substr(0, frames[echo - 1].find('\n'));
  EXPECT_EQ(header.substr(header.size() - 7), " KIRO_8")
      << "KIRO_8's last frame before the stand-in";
  EXPECT_TRUE(drive.exists("ECHO.SEQ")) << "the stand-in ran";

  // The files: the event list, both planet files, the hand-over record as it was.
  const std::vector<std::string> events = lines_of(drive.read("EVENTS.IZT"));
  ASSERT_EQ(events.size(), 6u);
  EXPECT_EQ(
      events[0],
      pc::LineBuilder().number(2448058).zone().text("06/15/1990").zone().text("Wedding").str());
  EXPECT_EQ(events[1],
            pc::LineBuilder().number(2448259).zone().text("01/02/1991").zone().text("Move").str());
  EXPECT_EQ(events[2], pc::LineBuilder().number(0).zone().zone().str());
  EXPECT_EQ(lines_of(drive.read("PL_RADIX.SEQ")).size(), 10u);
  EXPECT_EQ(lines_of(drive.read("PL_EPOCH.SEQ")).size(), 10u);
  EXPECT_EQ(drive.read("MENU_NUR.SEQ"), kRecord) << "never written";
}

}  // namespace
