// KIRO_4 run whole and headless: the sub-menu left at once, item 4 from its own main menu with
// each key (positions, aspects with an orb, scrolling, the point search, hardcopies, the pair
// export by X and by the main menu), and a digit that starts the program of another item (a
// stand-in that shows one screen).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/files.h"
#include "tests/progressions/fixture.h"
#include "tests/support/test_support.h"

namespace kiro::progressions {
namespace {

namespace fs = std::filesystem;
using testing_support::ended_as_expected;
using testing_support::find_frame;
using testing_support::frame_row;

struct ProgressionsEndToEnd : testing_support::EndToEndTest {
  testing_support::RunResult result;
  std::vector<std::string> frames;

  void SetUp() override {
    // KIRO_4 starts its siblings from its own folder: the one started here is a stand-in.
    install("kiro_4", {{"echo_program", "kiro_5"}});
    drive.write("RADIX.SEQ", kRadix);
    drive.write("EVENT.SEQ", kEvent);
    drive.write("MENU_NUR.SEQ", " 1             4             7             0             0 \r\n");
    const std::string keys =
        std::string("m") +                            // the sub-menu left at once: no pair
        "4" + "b" + "phpp" +                          // item 4, BIJA: PRO printed, RE
        "a60\n" + std::string("\0P\0I\0O\0G\n", 9) +  // aspects: Down, PgUp, End, Home, RETURN
        "dsu\n" + "h" + "c" +                         // search the Sun, print, continue
        "c" + "x" +                                   // the change bar: X exports BIJA
        "s" + "c" + "x" +                             // SECOND, exported by X
        "1" + "cm" +                                  // TERT I, M: the main menu exports it
        "4" + "2" + "a30\n\nc" + "c" + "m" +          // item 4 again, TERT II with its aspects
        "5" + "x\n5\nE";                              // item 5: the stand-in, which ends
    result = run_program(keys);
    frames = result.frames();
  }
};

TEST_F(ProgressionsEndToEnd, ScreensOfItemFour) {
  ASSERT_TRUE(ended_as_expected(result, "item 4, then another program"));
  EXPECT_EQ(frames.front().substr(0, 19), "--- frame 1 KIRO_4\n");
  EXPECT_EQ(frame_row(frames.front(), 5).substr(0, 41),
            "      Marriage" + std::string(19, ' ') + "SUB-MENU");
  EXPECT_EQ(frame_row(frames.front(), 12),
            "      BIJA     PRO  04/04/1985    12h51m04s     RE  02/13/1985    16h08m56s");
  EXPECT_EQ(frame_row(frames.front(), 18),
            "       B = BIJA , S = SECOND , 1 = TERT I , 2 = TERT II     MENU ----> M");

  size_t f = find_frame(frames, 0, "M A I N - M E N U");
  ASSERT_LT(f, frames.size());
  EXPECT_EQ(frame_row(frames[f], 11),
            "                ║  SECONDARY and TERTIARY DIRECTIONS ----→ 4  ║");

  // BIJA: the planets at work under the result bar, then the PRO chart.
  f = find_frame(frames, f, "WORKING PLANETS");
  ASSERT_LT(f, frames.size());
  EXPECT_EQ(frame_row(frames[f], 24),
            "           POSITIONS ---> P     ASPECTS ---> A     CONTINUE ---> C");
  f = find_frame(frames, f, "- BIJA  PRO -");
  ASSERT_LT(f, frames.size());
  EXPECT_EQ(frame_row(frames[f], 7).substr(59), "RAMC :  50°48'45\"");
  EXPECT_EQ(frame_row(frames[f], 9).substr(0, 19), "      SU 14AR41'51\"");
  EXPECT_EQ(frame_row(frames[f], 24),
            "       HARDCOPY ---> H     ASPECTS ---> A     PRENATAL ---> P     MENU ---> M");
  f = find_frame(frames, f, "- BIJA  RE -");
  ASSERT_LT(f, frames.size());
  EXPECT_EQ(frame_row(frames[f], 7).substr(59), "RAMC :   4°28'35\"");
  EXPECT_NE(frame_row(frames[f], 9).find("PLACE: PARIS"), std::string::npos);

  // The aspects with an orb of 60 minutes, scrolled.
  f = find_frame(frames, f, "ORBIS IN MINUTES (') of ARC = 60");
  ASSERT_LT(f, frames.size());
  f = find_frame(frames, f, "- BIJA Aspects -");
  ASSERT_LT(f, frames.size());
  const std::string list = frames[f];
  EXPECT_EQ(frame_row(list, 7), "                               ASPECTS             ASP      ORB");
  EXPECT_EQ(frame_row(list, 8),
            "      " + std::string("───────────────────────────────────────────────────────────"));
  EXPECT_EQ(frame_row(list, 24),
            "  SCROLL SCREEN --→ [↓] or [↑] , PgDn or PgUp , End or Home    Cont.--→ RETURN");
  ASSERT_GE(frames.size(), f + 5);
  EXPECT_EQ(frame_row(frames[f + 1], 9), frame_row(list, 10)) << "Down moves the window one line";
  EXPECT_EQ(frame_row(frames[f + 2], 9), frame_row(list, 9))
      << "PgUp from top 1 returns to the top";
  EXPECT_NE(frame_row(frames[f + 3], 23), frame_row(list, 23)) << "End shows the last hits";
  EXPECT_EQ(frame_row(frames[f + 4], 9), frame_row(list, 9)) << "Home";
  f = find_frame(frames, f, "What kind of direction do you want ----> su");
  ASSERT_LT(f, frames.size());
  const std::string found = frames[f + 1];
  EXPECT_EQ(frame_row(found, 7), frame_row(list, 7));
  EXPECT_NE(frame_row(found, 9), "");
  for (int row = 9; !frame_row(found, row).empty() && row < 24; ++row) {
    EXPECT_NE(frame_row(found, row).find("SUN"), std::string::npos) << frame_row(found, row);
  }
  f = find_frame(frames, f, "CHANGE ---> X    MENU ---> M");
  ASSERT_LT(f, frames.size());

  // The keys after X, and TERT II from the main menu's item 4.
  f = find_frame(frames, f, "- TERT II Aspects -");
  ASSERT_LT(f, frames.size());
  f = find_frame(frames, f, "--- frame 1 ECHO");
  ASSERT_LT(f, frames.size()) << "item 5 started the other program";

  // The printer: the PRO chart, then the aspects as the list showed them.
  const std::vector<std::string> printed = lines_of(read_file(drive.printer()));
  ASSERT_GT(printed.size(), 30u);
  EXPECT_EQ(printed[0].substr(0, 46), "      Marriage" + std::string(19, ' ') + "- BIJA  PRO -");
  EXPECT_EQ(printed[5],
            "           LONG          LAT          RA          DE       RAMC :  50°48'45\"");
  EXPECT_EQ(printed[7].substr(0, 19), "      SU 14AR41'51\"");
  EXPECT_EQ(printed[21].substr(0, 49),
            "      Marriage" + std::string(19, ' ') + "- BIJA Aspects -");
  EXPECT_EQ(printed[26], "                               ASPECTS             ASP      ORB");
  EXPECT_EQ(printed[28], frame_row(list, 9)) << "the first hit, as the list showed it";
}

TEST_F(ProgressionsEndToEnd, FilesLeftOnDriveD) {
  ASSERT_TRUE(ended_as_expected(result, "item 4, then another program"));
  // The base chart, with its planets although the first sub-menu was left without a key.
  ASSERT_NO_FATAL_FAILURE(testing_support::expect_base_chart_exported(drive, "14h30m00s"));
  // The pairs of the four keys, each headed by the date of its instant.
  struct Pair {
    const char* first;
    const char* second;
    const char* pro_date;
    const char* re_date;
  };
  const Pair pairs[] = {{"HAUS3.IPH", "HAUS31.IPH", "04/04/1985", "02/13/1985"},
                        {"HAUS4.IPH", "HAUS41.IPH", "04/04/1985", "02/13/1985"},
                        {"HAUS5.IPH", "HAUS51.IPH", "02/07/1986", "04/10/1984"},
                        {"HAUS6.IPH", "HAUS61.IPH", "01/22/1987", "04/27/1983"}};
  for (const Pair& p : pairs) {
    const std::vector<std::string> pro = lines_of(drive.read(p.first));
    const std::vector<std::string> re = lines_of(drive.read(p.second));
    ASSERT_EQ(pro.size(), 19u) << p.first;
    ASSERT_EQ(re.size(), 19u) << p.second;
    EXPECT_EQ(pro[0], p.pro_date) << p.first;
    EXPECT_EQ(re[0], p.re_date) << p.second;
    for (int i = 1; i <= 18; ++i) {
      EXPECT_NE(pro[i], re[i]) << p.first << " point " << i;
      const double lon = pc::number_value(pro[i]);
      EXPECT_TRUE(lon >= 0 && lon < 360) << p.first << " point " << i;
    }
  }
  // The BIJA Sun as the PRO chart showed it: 14 degrees 41 minutes 51 seconds of Aries.
  EXPECT_NEAR(pc::number_value(lines_of(drive.read("HAUS3.IPH"))[1]), 14 + 41.0 / 60 + 51.0 / 3600,
              0.5 / 3600);
  // X logged 3 and 4, the main menus 5 and 6; the first main menu had no pair.
  EXPECT_EQ(drive.read("COKE.SEQ"), " 3\r\n 4\r\n 5\r\n 6\r\n");
  // The hand-over record of item 5, with the planets stored and the base chart exported.
  pc::InputFile record(drive.read("MENU_NUR.SEQ"));
  const double expected[] = {1, 5, 7, 1, 1};
  for (double v : expected) EXPECT_EQ(record.read_number(), v);
  EXPECT_EQ(drive.read("ECHO.SEQ").substr(0, 3), "x\r\n")
      << "the stand-in read the rest of the keys";
}

}  // namespace
}  // namespace kiro::progressions
