// KIRO_2 run whole and headless: item 3 at start (the search, the current and the prenatal
// return chart, each printed), the main menu's M with a new event, item 3 again for it, and a
// digit that starts the program of another item (a stand-in that shows one screen).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/files.h"
#include "tests/lunar_return/fixture.h"
#include "tests/support/test_support.h"

namespace {

namespace fs = std::filesystem;
using kiro::lunar_return::testing::lines_of;
using kiro::lunar_return::testing::read_file;
using testing_support::chart_file;
using testing_support::ended_as_expected;
using testing_support::find_frame;
using testing_support::frame_row;

// The text after `label` on a frame row, up to the next two blanks.
std::string field_after(const std::string& row, const std::string& label) {
  const size_t at = row.find(label);
  if (at == std::string::npos) return "";
  const size_t from = at + label.size();
  return row.substr(from, row.find("  ", from) - from);
}

struct LunarReturnEndToEnd : testing_support::EndToEndTest {
  testing_support::RunResult result;
  std::vector<std::string> frames;

  void SetUp() override {
    // KIRO_2 starts its siblings from its own folder: the one started here is a stand-in.
    install("kiro_2", {{"echo_program", "kiro_4"}});
    drive.write("RADIX.SEQ", chart_file(testing_support::kParisRadix));
    drive.write("EVENT.SEQ", chart_file(testing_support::kParisEvent));
    drive.write("MENU_NUR.SEQ", " 1             3             7             0             0 \r\n");
    const std::string keys = std::string("x") + "Hphm" +  // the wait prompt; both charts printed
                             "M" + "Party\nLYON\n\n\n\n\n\n" + "c" +  // a new event, today at noon
                             "3" + "x" + "m" +                        // its returns
                             "4" + "x\n5\nE";  // item 4: the stand-in, which ends
    result = run_program(keys);
    frames = result.frames();
  }
};

TEST_F(LunarReturnEndToEnd, ScreensOfItemThreeAndTheHandOver) {
  ASSERT_TRUE(ended_as_expected(result, "item 3 with a new event, then another program"));
  // The search, with the planets of the base chart computed this run: " PLEASE WAIT " stays.
  const std::string& search = frames.front();
  EXPECT_EQ(search.substr(0, 20), "--- frame 1 KIRO_2\n\n");
  EXPECT_NE(frame_row(search, 8).find("PLEASE WAIT"), std::string::npos);
  EXPECT_EQ(frame_row(search, 3).substr(0, 30), "               WORKING PLANETS");
  EXPECT_EQ(frame_row(search, 18).substr(0, 50),
            "          PRECESSION :               RADIX MOON : ");
  for (int row : {20, 21}) {
    const std::string line = frame_row(search, row);
    EXPECT_EQ(line.substr(line.size() - 9), "\"    O.K.") << "column 65 of row " << row;
  }
  EXPECT_NE(frame_row(search, 20).find("curr.:"), std::string::npos);
  EXPECT_NE(frame_row(search, 21).find("L - Pr. : "), std::string::npos);

  size_t f = find_frame(frames, 0, "LUNAR RETURN , Sid. current");
  ASSERT_LT(f, frames.size());
  EXPECT_NE(frame_row(frames[f], 3).find("ENTERED DATE : 03/10/2010  curr.date : 03/04/2010"),
            std::string::npos);
  EXPECT_NE(frame_row(frames[f], 10).find("LONG :-  2°21'00\""), std::string::npos);
  f = find_frame(frames, f, "LUNAR RETURN , Sid. pren.");
  ASSERT_LT(f, frames.size());
  EXPECT_NE(frame_row(frames[f], 3).find("pren.date : 03/16/1960"), std::string::npos);
  f = find_frame(frames, f, "M A I N - M E N U");
  ASSERT_LT(f, frames.size());
  f = find_frame(frames, f, "E V E N T");
  ASSERT_LT(f, frames.size());
  f = find_frame(frames, f, "M A I N - M E N U");
  ASSERT_LT(f, frames.size());

  // Item 3 again: " PLEASE WAIT " stays on the search screen, since the base chart's planets
  // were computed earlier in the run.
  f = find_frame(frames, f, "proceed with \"RETURN\"");
  ASSERT_LT(f, frames.size());
  EXPECT_NE(frame_row(frames[f], 8).find("PLEASE WAIT"), std::string::npos);
  // The new event, read from its file, at the built-in location.
  f = find_frame(frames, f, "LUNAR RETURN , Sid. current");
  ASSERT_LT(f, frames.size());
  const std::string& second = frames[f];
  EXPECT_NE(frame_row(second, 3).find("ENTERED DATE : 12/27/2026"), std::string::npos);
  EXPECT_NE(frame_row(second, 9).find("PLACE: LYON"), std::string::npos);
  EXPECT_NE(frame_row(second, 10).find("LONG :-  6°38'49\""), std::string::npos);
  EXPECT_NE(frame_row(second, 11).find("LAT  :  49°45'14\""), std::string::npos);

  // Back in the main menu, item 4 hands over to the stand-in of "KIRO_4.EXE".
  EXPECT_LT(find_frame(frames, f, "--- frame 1 ECHO"), frames.size())
      << "the other program started";

  // The printer: the current and the prenatal chart of the first event, as shown, then the
  // stand-in's line.
  const std::vector<std::string> printed = lines_of(read_file(drive.printer()));
  ASSERT_EQ(printed.size(), 45u);
  EXPECT_EQ(printed[44], "PRINTED x");
  EXPECT_EQ(printed[0],
            "      LUNAR RETURN , Sid. current                                JOHN SAMPLE");
  EXPECT_EQ(printed[22],
            "      LUNAR RETURN , Sid. pren.                                  JOHN SAMPLE");
  EXPECT_EQ(printed[8].substr(0, 8), "      SU");
  EXPECT_EQ(printed[20], "");
  EXPECT_EQ(printed[21], "");
}

TEST_F(LunarReturnEndToEnd, FilesLeftOnDriveD) {
  ASSERT_TRUE(ended_as_expected(result, "item 3 with a new event, then another program"));
  // The base chart for the drawing program: its TIME text and the 18 longitudes, the first ten
  // those of its planet file.
  ASSERT_NO_FATAL_FAILURE(testing_support::expect_base_chart_exported(drive, "14h30m00s"));
  // The pair of the returns of the new event, each led by its date: the current one as its
  // chart showed it, the prenatal one mirrored about birth into 1943.
  const size_t f = find_frame(frames, 0, "ENTERED DATE : 12/27/2026");
  ASSERT_LT(f, frames.size());
  const std::string current_date = field_after(frame_row(frames[f], 3), "curr.date : ");
  EXPECT_EQ(current_date.substr(6), "2026");
  const std::vector<std::string> current = lines_of(drive.read("HAUS2.IPH"));
  const std::vector<std::string> prenatal = lines_of(drive.read("HAUS21.IPH"));
  ASSERT_EQ(current.size(), 19u);
  ASSERT_EQ(prenatal.size(), 19u);
  EXPECT_EQ(current[0], current_date);
  EXPECT_EQ(prenatal[0].substr(6), "1943");
  // Logged once in the run; the event entry reset nothing.
  EXPECT_EQ(drive.read("COKE.SEQ"), " 2\r\n");
  EXPECT_EQ(drive.read("EVENT.SEQ"),
            "Party\r\nLYON\r\n12/27/2026\r\n12h00m00s\r\n -6.3849\r\n 49.4514\r\n 59\r\n");
  // The hand-over record of item 4, with the planets stored and the base chart exported.
  pc::InputFile record(drive.read("MENU_NUR.SEQ"));
  for (double v : {1, 4, 7, 1, 1}) EXPECT_EQ(record.read_number(), v);
}

// A current return found within the event's DELTA T after 0h: its chart's UT is below zero,
// and every date and time shown, printed or exported names the chart's own instant.
struct LunarReturnBeforeMidnight : testing_support::EndToEndTest {};

TEST_F(LunarReturnBeforeMidnight, DatedByItsChart) {
  install("kiro_2", {});
  drive.write("RADIX.SEQ",
              "JOHN SAMPLE\r\nHERE\r\n01/01/1990\r\n19h00m00s\r\n -8.2800\r\n 49.2900\r\n 56\r\n");
  drive.write("EVENT.SEQ",
              "Move\r\nTHERE\r\n09/18/2020\r\n12h00m00s\r\n -13.2400\r\n 52.3100\r\n 3600\r\n");
  drive.write("MENU_NUR.SEQ", " 1             3             7             0             0 \r\n");
  const testing_support::RunResult r = run_program(
      "xHm"
      "E");
  ASSERT_TRUE(ended_as_expected(r, "a return before midnight, printed"));
  const std::vector<std::string> frames = r.frames();
  const size_t f = find_frame(frames, 0, "LUNAR RETURN , Sid. current");
  ASSERT_LT(f, frames.size());
  EXPECT_EQ(field_after(frame_row(frames[f], 3), "curr.date : "), "09/01/2020");
  EXPECT_EQ(field_after(frame_row(frames[f], 4), "time : "), "23h21m36s");
  const std::vector<std::string> printed = lines_of(read_file(drive.printer()));
  ASSERT_GT(printed.size(), 3u);
  EXPECT_EQ(field_after(printed[2], "curr.date : "), "09/01/2020");
  EXPECT_EQ(field_after(printed[3], "time : "), "23h21m36s");
  EXPECT_EQ(lines_of(drive.read("HAUS2.IPH")).at(0), "09/01/2020");
}

// An event 776 years after birth whose mirrored date falls 05/19/1165 with the Moon past the
// target taken back by 10.8 degrees but short of the natal Moon: the prenatal search runs out of
// its first steps and meets the crossing half a day before the mirrored date. The Moon reaches
// the natal Moon 0.37 day after that date, so it is the return of the first lunar month at or
// after it, and it stands, with all the run shows and writes as before returns kept a rule.
struct FarPrenatalLunarReturn : testing_support::EndToEndTest {};

TEST_F(FarPrenatalLunarReturn, InTheMonthOfTheMirroredDate) {
  install("kiro_2", {});
  drive.write("RADIX.SEQ",
              "JOHN SAMPLE\r\nHERE\r\n11/17/1940\r\n00h31m56s\r\n -49.4817\r\n"
              " 48.0621\r\n 41\r\n");
  drive.write("EVENT.SEQ",
              "Far\r\nTHERE\r\n05/16/2716\r\n22h49m01s\r\n 44.0614\r\n"
              " -52.1236\r\n 0\r\n");
  drive.write("MENU_NUR.SEQ", " 1             3             7             0             0 \r\n");
  const testing_support::RunResult r = run_program("xpmE");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> frames = r.frames();
  ASSERT_FALSE(frames.empty());
  EXPECT_EQ(frame_row(frames.front(), 20).substr(16),
            "curr.: 10°50'57\"        L + Pr. :  87°03'57\"    O.K.");
  EXPECT_EQ(frame_row(frames.front(), 21).substr(16),
            "pren.: 10°48'51\"        L - Pr. :  65°24'09\"    O.K.");
  size_t f = find_frame(frames, 0, "LUNAR RETURN , Sid. current");
  ASSERT_LT(f, frames.size());
  EXPECT_EQ(field_after(frame_row(frames[f], 3), "curr.date : "), "05/16/2716");
  EXPECT_EQ(field_after(frame_row(frames[f], 4), "time : "), "02h42m38s");
  f = find_frame(frames, f, "LUNAR RETURN , Sid. pren.");
  ASSERT_LT(f, frames.size());
  EXPECT_EQ(field_after(frame_row(frames[f], 3), "pren.date : "), "05/19/1165");
  EXPECT_EQ(field_after(frame_row(frames[f], 4), "time : "), "14h56m50s");
  const std::vector<std::string> prenatal = lines_of(drive.read("HAUS21.IPH"));
  ASSERT_GE(prenatal.size(), 3u);
  EXPECT_EQ(prenatal[0], "05/19/1165");
  EXPECT_EQ(prenatal[1], " 57.835952821766035");
  EXPECT_EQ(prenatal[2], " 65.4024575893065");
  EXPECT_EQ(lines_of(drive.read("HAUS2.IPH")).at(0), "05/16/2716");
}

}  // namespace
