// KIRO_1 run whole and headless: items 1 and 2 from a drive D: with a radix, an event and a
// hand-over record, back to the main menu, and a digit that starts the program of another
// item (a stand-in that shows one screen).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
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

struct PrimaryDirectionsEndToEnd : testing_support::EndToEndTest {
  testing_support::RunResult result;

  void SetUp() override {
    // KIRO_1 starts its siblings from its own folder: the one started here is a stand-in.
    install("kiro_1", {{"echo_program", "kiro_2"}});
    drive.write("RADIX.SEQ", chart_file(testing_support::kParisRadix));
    drive.write("EVENT.SEQ", chart_file(testing_support::kParisEvent));
    drive.write("MENU_NUR.SEQ", " 1             1             7             0             0 \r\n");
    const std::string keys = std::string("psHm") +  // item 1: positions, speculum, print, menu
                             "2" + "pa60\n" +       // item 2: directions page, aspects, orb
                             std::string("\0P\0I\n", 5) +  // Down, PgUp, RETURN
                             "dsu\n" + "hc" + "m" +        // search the Sun, print, continue, menu
                             "2m" +                        // item 2 again, straight back
                             "3" + "x\n5\nE";              // item 3: the stand-in, which ends
    result = run_program(keys);
  }
};

TEST_F(PrimaryDirectionsEndToEnd, ItemsOneAndTwoThenAnotherProgram) {
  ASSERT_TRUE(ended_as_expected(result, "items 1 and 2, then another program"));
  const std::vector<std::string> frames = result.frames();
  EXPECT_EQ(frames.front().substr(0, 20), "--- frame 1 KIRO_1\n\n");
  EXPECT_NE(frames.front().find("WORKING PLANETS"), std::string::npos);
  EXPECT_EQ(frame_row(frames.front(), 24),
            "          POSITIONS ---> P     SPECULUM ---> S     MENU ---> M");

  // Item 1: the positions page, then the speculum page.
  size_t f = find_frame(frames, 0, "POSITIONS                       JOHN SAMPLE");
  ASSERT_LT(f, frames.size());
  EXPECT_EQ(frame_row(frames[f], 2).substr(0, 20), "      RADIX  PLANETS");
  EXPECT_EQ(frame_row(frames[f], 4),
            "      RADIX RAMC :  28°03'41\"                             RADIX : 03/10/1985");
  EXPECT_EQ(frame_row(frames[f], 7), "           LONG          LAT          RA          DE");
  EXPECT_EQ(frame_row(frames[f], 9).substr(0, 19), "      SU 19PI57'59\"");
  EXPECT_EQ(frame_row(frames[f], 24),
            "          HARDCOPY ---> H     SPECULUM ---> S     MENU ---> M");
  f = find_frame(frames, f, "S P E C U L U M  , RADIX");
  ASSERT_LT(f, frames.size());
  EXPECT_EQ(frame_row(frames[f], 7),
            "             RA          De          MDO            PHI          OA/OD");
  EXPECT_EQ(frame_row(frames[f], 9).substr(0, 12), "      SU 350");
  EXPECT_EQ(frame_row(frames[f], 24),
            "          HARDCOPY ---> [PrtSc]     POSITIONS ---> P     MENU ---> M");
  f = find_frame(frames, f, "M A I N - M E N U");
  ASSERT_LT(f, frames.size());

  // Item 2: the result menu over the main menu, the directions page, the orb, the list.
  f = find_frame(frames, f, "POSITIONS ---> P     ASPECTS ---> A     MENU ---> M");
  ASSERT_LT(f, frames.size());
  EXPECT_NE(frames[f].find("Please INSERT one number          ----→ 2"), std::string::npos);
  f = find_frame(frames, f, "LONG (direct)");
  ASSERT_LT(f, frames.size());
  const std::string page = frames[f];
  EXPECT_EQ(frame_row(page, 2).substr(0, 51),
            "      Marriage                   PRIMARY DIRECTIONS");
  EXPECT_EQ(frame_row(page, 7),
            "              LONG (direct)             │           LONG (convers)");
  EXPECT_NE(frame_row(page, 11).find("ARC :+24°38'28\"  │"), std::string::npos);
  EXPECT_NE(frame_row(page, 11).find("ARC :-24°38'28\""), std::string::npos);
  EXPECT_EQ(frame_row(page, 24), "       HARDCOPY ---> [PrtSc]     ASPECTS ---> A     MENU ---> M");
  f = find_frame(frames, f, "ORBIS IN MINUTES (') of ARC = 60");
  ASSERT_LT(f, frames.size());
  f = find_frame(frames, f, "PRIMARY (Aspects)");
  ASSERT_LT(f, frames.size());
  const std::string list = frames[f];
  EXPECT_EQ(frame_row(list, 7), "                               ASPECTS             ASP      ORB");
  EXPECT_EQ(frame_row(list, 24),
            "  SCROLL SCREEN --→ [↓] or [↑] , PgDn or PgUp , End or Home    Cont.--→ RETURN");
  ASSERT_GE(frames.size(), f + 3);
  EXPECT_EQ(frame_row(frames[f + 1], 9), frame_row(list, 10)) << "Down moves the window one line";
  EXPECT_EQ(frame_row(frames[f + 2], 9), frame_row(list, 9))
      << "PgUp from top 1 returns to the top";
  f = find_frame(frames, f, "HARDCOPY ---> H    Search for DIRECTIONS ---> D    CONTINUE ---> C");
  ASSERT_LT(f, frames.size());
  f = find_frame(frames, f, "What kind of direction do you want ----> su");
  ASSERT_LT(f, frames.size());
  const std::string found = frames[f + 1];
  for (int row = 9; !frame_row(found, row).empty() && row < 24; ++row) {
    EXPECT_NE(frame_row(found, row).find("SUN"), std::string::npos) << frame_row(found, row);
  }
  EXPECT_NE(frame_row(found, 9), "");

  // Back in the main menu, item 3 hands over to the stand-in of "KIRO_2.EXE".
  f = find_frame(frames, f, "--- frame 1 ECHO");
  ASSERT_LT(f, frames.size()) << "the other program started";

  // The printer: the positions (with the speculum's header texts, the page shown when H was
  // typed), then the aspects as the list showed them.
  std::ifstream printer_file(drive.printer());
  std::ostringstream printer_text;
  printer_text << printer_file.rdbuf();
  const std::vector<std::string> printed = lines_of(printer_text.str());
  ASSERT_GT(printed.size(), 40u);
  EXPECT_EQ(printed[0].substr(0, 30), "      S P E C U L U M  , RADIX");
  EXPECT_EQ(printed[5], "           LONG          LAT          RA          DE");
  EXPECT_EQ(printed[7].substr(0, 19), "      SU 19PI57'59\"") << "no degree sign before column 20";
  EXPECT_EQ(printed[19], "");
  EXPECT_EQ(printed[20], "");
  EXPECT_EQ(printed[21].substr(0, 14), "      Marriage");
  EXPECT_NE(printed[21].find("PRIMARY (Aspects)"), std::string::npos);
  EXPECT_EQ(printed[26], "                               ASPECTS             ASP      ORB");
  EXPECT_EQ(printed[28], frame_row(list, 9)) << "the first hit, as the list showed it";
}

TEST_F(PrimaryDirectionsEndToEnd, FilesLeftOnDriveD) {
  ASSERT_TRUE(ended_as_expected(result, "items 1 and 2, then another program"));
  // The base chart for the drawing program: its TIME text and the 18 longitudes, the first ten
  // those of its planet file.
  ASSERT_NO_FATAL_FAILURE(testing_support::expect_base_chart_exported(drive, "14h30m00s"));
  // The directed pair: the directed RAMC text, then 18 directed longitudes in [0, 360).
  for (const char* name : {"HAUS1.IPH", "HAUS11.IPH"}) {
    const std::vector<std::string> pair = lines_of(drive.read(name));
    ASSERT_EQ(pair.size(), 19u) << name;
    for (int i = 1; i <= 18; ++i) {
      const double lon = pc::number_value(pair[i]);
      EXPECT_TRUE(lon >= 0 && lon < 360) << name << " point " << i;
    }
  }
  EXPECT_EQ(drive.read("HAUS1.IPH").substr(0, 12),
            " 52\xf8"
            "42'08\"\r\n");
  EXPECT_EQ(drive.read("HAUS11.IPH").substr(0, 12),
            "  3\xf8"
            "25'13\"\r\n");
  // The direct Sun as the directions page showed it: 12 degrees 01 minutes of Aries.
  const double sun = pc::number_value(lines_of(drive.read("HAUS1.IPH"))[1]);
  EXPECT_NEAR(sun, 12 + 1.2 / 60, 0.5 / 60);
  // One code 1 for each main menu shown after a directions page.
  EXPECT_EQ(drive.read("COKE.SEQ"), " 1\r\n 1\r\n");
  // The hand-over record of item 3, with the planets stored and the base chart exported.
  pc::InputFile record(drive.read("MENU_NUR.SEQ"));
  const double expected[] = {1, 3, 7, 1, 1};
  for (double v : expected) EXPECT_EQ(record.read_number(), v);
}

}  // namespace
