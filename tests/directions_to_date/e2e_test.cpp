// KIRO_6M run whole and headless, as KIRO starts it: the directions of both charts to a window
// of dates through the combination menu and the result menu's keys, and the star research of
// the radix; each hands back by N (KIRO is a stand-in that shows one screen) or ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "desk/startup.h"
#include "tests/support/test_support.h"

namespace {

namespace fs = std::filesystem;
using testing_support::chart_file;
using testing_support::ended_as_expected;
using testing_support::frame_row;
using testing_support::frames_with;
using testing_support::lines_of;

struct DirectionsToDateEndToEnd : testing_support::EndToEndTest {
  void SetUp() override {
    // KIRO_6M starts KIRO and yelt from its own folder: there they are stand-ins.
    install("kiro_6m", {{"echo_program", "kiro"}, {"echo_program", "yelt"}});
    drive.write("RADIX.SEQ", chart_file(testing_support::kParisRadix));
    drive.write("EPOCH.SEQ", chart_file(testing_support::kLyonEpoch));
  }

  testing_support::RunResult run(short item, double charts, double stored,
                                 const std::string& keys) {
    drive.write("MENU_NUR.SEQ",
                kiro::menu_state_line(
                    {.item = item, .menu = 1, .charts = charts, .positions_stored = stored}) +
                    "\r\n");
    return run_program(keys);
  }

  std::vector<std::string> printed() const {
    return lines_of(testing_support::read_file(drive.printer()));
  }
};

// The date of a hit line as YYYYMMDD, for comparing.
int date_key(const std::string& line) {
  const std::string d = line.substr(6, 10);
  return std::stoi(d.substr(6, 4)) * 10000 + std::stoi(d.substr(0, 2)) * 100 +
         std::stoi(d.substr(3, 2));
}

// The hit lines of a listing page: rows 9 to 23 that hold a line.
std::vector<std::string> hit_rows(const std::string& frame) {
  std::vector<std::string> rows;
  for (int row = 9; row <= 23; ++row) {
    const std::string line = frame_row(frame, row);
    if (line.size() > 16 && line[8] == '/') rows.push_back(line);
  }
  return rows;
}

// Combination 4 in both charts over two years to the screen, the list left; H, then at once a
// search for the Sun; the positions of both charts, each printed; combination 1; new data.
const std::string kBothChartsKeys = std::string("4\n") +
                                    "0101"
                                    "1995\n" +
                                    "0101"
                                    "1997\n" +
                                    "s" + "\r" + "h" + "dsu\n" + "\r" + "phchc" + "c1\n" + "\r" +
                                    "n" + "x\n5\nE";

TEST_F(DirectionsToDateEndToEnd, DirectionsOfBothChartsThenNewData) {
  const auto r = run(1, 9, 0, kBothChartsKeys);
  ASSERT_TRUE(ended_as_expected(r, "directions of both charts"));
  const std::vector<std::string> frames = r.frames();
  EXPECT_EQ(frame_row(frames.front(), 4),
            "                        \xe2\x95\x91     PRIMARY DIRECTIONS      \xe2\x95\x91");
  EXPECT_NE(frames.front().find("CHOOSE one of the following combinations (Exit=0)"),
            std::string::npos);

  const std::vector<std::string> lists =
      frames_with(frames, "    DATE     DIRECTION   ASPECT      ECL     MODE");
  ASSERT_EQ(lists.size(), 3u) << "combination 4, the search for the Sun, combination 1";
  const std::string& first = lists[0];
  EXPECT_EQ(frame_row(first, 2),
            "      DATE  : from  01/01/1995  to  01/01/1997                   JOHN SAMPLE");
  EXPECT_EQ(frame_row(first, 5).substr(0, 30),
            "      EPOCH RAMC : 328\xc2\xb0"
            "00'35\"")
      << "with both charts row 5 shows the epoch's RAMC";
  EXPECT_EQ(frame_row(first, 25),
            "  SCROLL SCREEN --\xe2\x86\x92 [\xe2\x86\x93] or [\xe2\x86\x91] , PgDn or PgUp , End "
            "or Home    Cont.--\xe2\x86\x92 RETURN");

  // The printed listing: the header as on the screen, every hit within the window, sorted by
  // date, from all four pairings of the charts; planets to planets only.
  const std::vector<std::string> p = printed();
  ASSERT_GT(p.size(), 30u);
  EXPECT_EQ(p[0], "");
  EXPECT_EQ(p[2], frame_row(first, 2));
  EXPECT_EQ(p[5], frame_row(first, 5));
  EXPECT_EQ(p[7], frame_row(first, 7));
  const std::vector<std::string> shown = hit_rows(first);
  ASSERT_EQ(shown.size(), 15u);
  for (size_t k = 0; k < shown.size(); ++k) EXPECT_EQ(p[9 + k], shown[k]);
  size_t end = 9;
  std::string pairings;
  while (end < p.size() && !p[end].empty()) {
    const std::string& line = p[end];
    EXPECT_GE(date_key(line), 19950101) << line;
    EXPECT_LE(date_key(line), 19970101) << line;
    if (end > 9) {
      EXPECT_LE(date_key(p[end - 1]), date_key(line)) << line;
    }
    for (const char* cusp : {"MC ", "ASC", "11 ", "12 ", " 2 ", " 3 "}) {
      EXPECT_EQ(line.substr(20, 7).find(cusp), std::string::npos) << line;
    }
    const std::string pair = line.substr(line.size() - 3);
    if (pairings.find(pair) == std::string::npos) pairings += pair + " ";
    ++end;
  }
  EXPECT_EQ(pairings.size(), 16u) << pairings;
  EXPECT_GT(end - 9, 15u) << "more hits than one page";
  ASSERT_LT(end + 2, p.size());
  EXPECT_EQ(p[end + 1], "");

  // The search for the Sun: first the hits in which it moves, then those in which it is the
  // chart point, each group in date order.
  const std::vector<std::string> sun = hit_rows(lists[1]);
  ASSERT_FALSE(sun.empty());
  bool fixed_part = false;
  for (const std::string& line : sun) {
    const std::string direction = line.substr(20, 7);
    if (direction.substr(4) == "SUN" && direction.substr(0, 3) != "SUN") fixed_part = true;
    EXPECT_EQ(direction.substr(fixed_part ? 4 : 0, 3), "SUN") << line;
  }
  EXPECT_TRUE(fixed_part);
  EXPECT_NE(lists[1].find("proceed with \"RETURN\""), std::string::npos);

  // The positions of the radix and then the epoch, each printed from its bar.
  const std::vector<std::string> positions =
      frames_with(frames, "POSITIONS                       JOHN SAMPLE");
  ASSERT_EQ(positions.size(), 2u);
  EXPECT_EQ(frame_row(positions[0], 2).substr(0, 20), "      RADIX  PLANETS");
  EXPECT_EQ(frame_row(positions[1], 2).substr(0, 20), "      EPOCH  PLANETS");
  EXPECT_EQ(frame_row(positions[1], 4),
            "      EPOCH RAMC : 328\xc2\xb0"
            "00'35\"                             EPOCH : 06/12/1984");
  EXPECT_EQ(frame_row(positions[0], 24),
            "                           HARDCOPY ---> H     CONTINUE ---> C");
  EXPECT_EQ(p[end + 2], frame_row(positions[0], 2));
  EXPECT_EQ(std::count(p.begin(), p.end(), frame_row(positions[1], 2)), 1);

  // Combination 1 adds the cusps.
  bool cusps = false;
  for (const std::string& line : hit_rows(lists[2])) {
    cusps = cusps || line.find("MC /") != std::string::npos ||
            line.find("/MC ") != std::string::npos || line.find("11 /") != std::string::npos ||
            line.find("/12 ") != std::string::npos;
  }
  EXPECT_TRUE(cusps);

  // N started KIRO; the hand-over record was never written, the planets were.
  EXPECT_FALSE(frames_with(frames, "--- frame 1 ECHO").empty());
  EXPECT_EQ(p.back(), "PRINTED x");
  EXPECT_EQ(drive.read("MENU_NUR.SEQ"),
            kiro::menu_state_line({.item = 1, .menu = 1, .charts = 9}) + "\r\n");
  EXPECT_EQ(lines_of(drive.read("PL_RADIX.SEQ")).size(), 10u);
  EXPECT_EQ(lines_of(drive.read("PL_EPOCH.SEQ")).size(), 10u);
}

// A star entered by L and B, revised to RA and DE; its directions to the screen; C, which means
// nothing in this mode; a new window to the printer; the end.
const std::string kStarKeys = std::string(
                                  "0101"
                                  "1995\n") +
                              "0101"
                              "2005\n" +
                              "s" + "REGULUS\n" + "1\n90\n0\n" + "y" + "2\n150\n12\n" + "n" + "\r" +
                              "c" + "i" +
                              "0101"
                              "2000\n" +
                              "0101"
                              "2001\n" +
                              "p" + "e";

TEST_F(DirectionsToDateEndToEnd, StarResearchThenTheEnd) {
  const auto r = run(2, 7, 0, kStarKeys);
  ASSERT_TRUE(ended_as_expected(r, "star research"));
  const std::vector<std::string> frames = r.frames();

  const std::vector<std::string> control = frames_with(frames, "REVISION of INPUT wanted (Y/N)");
  ASSERT_EQ(control.size(), 2u);
  // RA a hair below 90 keeps its 60 packed minutes.
  EXPECT_EQ(frame_row(control[0], 15),
            "      CONTROL :   L =  90.0000    RA=   89.6000    OA=   75.0742");
  EXPECT_EQ(frame_row(control[0], 16).substr(0, 47),
            "                  B =   0.0000    DE =  23.2635");
  EXPECT_EQ(frame_row(control[1], 4), "                      NAME of Celestial Body : REGULUS")
      << "the revision keeps the name";
  EXPECT_EQ(frame_row(control[1], 16).substr(30, 17), "    DE =  12.0000");

  const std::vector<std::string> lists =
      frames_with(frames, "    DATE     DIRECTION   ASPECT      ECL     MODE");
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_EQ(frame_row(lists[0], 5).substr(0, 30), "           STAR  : *  REGULUS ");
  const std::vector<std::string> rows = hit_rows(lists[0]);
  ASSERT_EQ(rows.size(), 15u);
  bool to_star = false, from_star = false;
  for (const std::string& line : rows) {
    const std::string direction = line.substr(20, 7);
    to_star = to_star || direction.substr(3) == "/ * ";
    from_star = from_star || direction.substr(0, 4) == " * /";
    EXPECT_TRUE(direction.find(" * ") != std::string::npos) << line;
    EXPECT_EQ(line.substr(line.size() - 3), "R/R");
  }
  EXPECT_TRUE(to_star && from_star);

  // The new window printed, with the star as it stood.
  const std::vector<std::string> p = printed();
  ASSERT_GT(p.size(), 10u);
  EXPECT_EQ(p[2].substr(0, 48), "      DATE  : from  01/01/2000  to  01/01/2001  ");
  EXPECT_EQ(p[5].substr(0, 30), "           STAR  : *  REGULUS ");
  for (size_t k = 9; k < p.size() && !p[k].empty(); ++k) {
    EXPECT_GE(date_key(p[k]), 20000101);
    EXPECT_LE(date_key(p[k]), 20010101);
  }

  // E ends the program with the menu of the star research standing.
  const std::vector<std::string> menus = frames_with(frames, "New STAR                 ");
  ASSERT_EQ(menus.size(), 2u) << "after the list and after the printed listing";
  EXPECT_EQ(menus.back(), frames.back());
  EXPECT_EQ(frames.back().find("New COMBINATIONS"), std::string::npos);
}

// The epoch alone: the planets computed and written, then in a second run read from its
// planet file; both runs list the same directions, all in the epoch.
TEST_F(DirectionsToDateEndToEnd, EpochFromItsPlanetFileListsTheSame) {
  const std::string keys = std::string("4\n") +
                           "0101"
                           "1990\n" +
                           "0101"
                           "1993\n" +
                           "s" + "\r" + "e";
  const auto computed = run(1, 8, 0, keys);
  ASSERT_TRUE(ended_as_expected(computed, "the epoch's planets computed"));
  EXPECT_FALSE(fs::exists(drive.cwd() / "PL_RADIX.SEQ"));
  const auto read = run(1, 8, 1, keys);
  ASSERT_TRUE(ended_as_expected(read, "the epoch's planets read"));
  const auto first = frames_with(computed.frames(), "DIRECTION   ASPECT");
  const auto second = frames_with(read.frames(), "DIRECTION   ASPECT");
  ASSERT_EQ(first.size(), 1u);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_NE(frame_row(first[0], 4).find("EPOCH : 06/12/1984"), std::string::npos);
  const std::vector<std::string> rows = hit_rows(first[0]);
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows, hit_rows(second[0]));
  for (const std::string& line : rows) EXPECT_EQ(line.substr(line.size() - 3), "E/E");
}

// The answer 0 of the combination menu hands over to yelt.
TEST_F(DirectionsToDateEndToEnd, ExitAnswerStartsYelt) {
  const auto r = run(1, 7, 0,
                     "0\n"
                     "x\n5\nE");
  ASSERT_TRUE(ended_as_expected(r, "the exit answer"));
  const std::vector<std::string> frames = r.frames();
  EXPECT_FALSE(frames_with(frames, "--- frame 1 ECHO").empty());
  EXPECT_TRUE(frames_with(frames, "I N P U T continued").empty());
}

}  // namespace
