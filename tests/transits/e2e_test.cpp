// KIRO_5 run whole and headless: item 5 from a drive D: with a radix, an event and a hand-over
// record, the main menu, item 6 served in place, and a digit that starts the program of
// another item (a stand-in that shows one screen).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/files.h"
#include "tests/support/test_support.h"
#include "tests/transits/transit_fixture.h"

namespace {

namespace fs = std::filesystem;
using kiro::transits::lines_of;
using kiro::transits::read_file;
using testing_support::ended_as_expected;
using testing_support::find_frame;
using testing_support::frame_row;

struct TransitsEndToEnd : testing_support::EndToEndTest {
  testing_support::RunResult result;
  std::vector<std::string> frames;

  void SetUp() override {
    // KIRO_5 starts its siblings from its own folder: the one started here is a stand-in.
    install("kiro_5", {{"echo_program", "kiro_2"}});
    drive.write("RADIX.SEQ", kiro::transits::kRadix);
    drive.write("EVENT.SEQ", kiro::transits::kEvent);
    drive.write("MENU_NUR.SEQ", " 5             5             7             0             0 \r\n");
    const std::string keys = std::string("php") +
                             "p" +  // chart 2, printed; chart 3; the result bar
                             "a45\n" + std::string("\0P\0Q\0G\n", 7) +  // aspects: Down, PgDn, Home
                             "dsu\n" + "hc" + "m" +  // the Sun's hits, print, menu
                             "6" + "30\n" + std::string("\0\x86", 2) +  // item 6, print the screen
                             "c" + "c-0.30\n" + "m" +  // P of item 5 turns C into the prenatal view
                             "3" + "x\n5\nE";          // the stand-in, which ends
    result = run_program(keys);
    frames = result.frames();
  }
};

TEST_F(TransitsEndToEnd, ItemFive) {
  ASSERT_TRUE(ended_as_expected(result, "items 5 and 6, then another program"));
  const std::string& first = frames.front();
  EXPECT_EQ(first.substr(0, 20), "--- frame 1 KIRO_5\n\n");
  EXPECT_EQ(frame_row(first, 3),
            "               WORKING PLANETS    RADIX        DIRECT       CONVERS");
  EXPECT_EQ(frame_row(first, 24), "           POSITIONS ---> P     ASPECTS ---> A     MENU ---> M");

  size_t f = find_frame(frames, 0, "TRANSITS current");
  ASSERT_LT(f, frames.size());
  EXPECT_EQ(frame_row(frames[f], 1),
            "      TRANSITS current           POSITIONS                       JOHN SAMPLE");
  EXPECT_EQ(frame_row(frames[f], 3),
            "      EVENT DATE : 03/10/2010                             RADIX : 03/10/1985");
  EXPECT_EQ(frame_row(frames[f], 6),
            "           LONG          LAT          RA          DE       RAMC : 347°58'17\"");
  EXPECT_EQ(frame_row(frames[f], 8),
            "      SU 19PI48'18\"  + 0°00'00\"   350°37'50\"  - 4°02'14\"   PLACE: LONDON");
  EXPECT_EQ(frame_row(frames[f], 24),
            "       HARDCOPY ---> H     ASPECTS ---> A     PRENATAL ---> P     MENU ---> M");
  EXPECT_EQ(frame_row(frames[f + 1], 24),
            "       ASPECTS ---> A     PRENATAL ---> P     MENU ---> M")
      << "H printed and hid its label";
  f = find_frame(frames, f, "TRANSITS prenatal");
  ASSERT_LT(f, frames.size());
  EXPECT_EQ(frame_row(frames[f], 3),
            "      EVENT DATE : 03/10/2010    pren.date : 03/10/1960   RADIX : 03/10/1985");
  EXPECT_EQ(frame_row(frames[f], 24), "       HARDCOPY ---> H     ASPECTS ---> A     MENU ---> M");
  EXPECT_EQ(frame_row(frames[f + 1], 24), "                      ASPECTS ---> A     MENU ---> M");

  f = find_frame(frames, f, "TRANSITS/PRENATAL");
  ASSERT_LT(f, frames.size());
  const std::string list = frames[f];
  EXPECT_EQ(frame_row(list, 1),
            "      Marriage                   TRANSITS/PRENATAL               JOHN SAMPLE");
  EXPECT_EQ(frame_row(list, 6), "                               ASPECTS             ASP      ORB");
  EXPECT_NE(frame_row(list, 8).find("° "), std::string::npos) << "the transits' direction mark";
  EXPECT_EQ(frame_row(list, 23), "");
  EXPECT_EQ(frame_row(list, 24),
            "  SCROLL SCREEN --→ [↓] or [↑] , PgDn or PgUp , End or Home    Cont.--→ RETURN");
  ASSERT_GE(frames.size(), f + 4);
  EXPECT_EQ(frame_row(frames[f + 1], 8), frame_row(list, 9)) << "Down";
  EXPECT_EQ(frame_row(frames[f + 2], 8).substr(0, 20), frame_row(frames[f + 1], 21).substr(0, 20))
      << "PgDn";
  EXPECT_EQ(frames[f + 3].substr(frames[f + 3].find('\n')), list.substr(list.find('\n'))) << "Home";

  f = find_frame(frames, f, "What kind of direction do you want ----> su");
  ASSERT_LT(f + 1, frames.size());
  const std::string found = frames[f + 1];
  EXPECT_NE(frame_row(found, 8), "");
  for (int row = 8; row < 24 && !frame_row(found, row).empty(); ++row) {
    EXPECT_NE(frame_row(found, row).find("SUN"), std::string::npos) << frame_row(found, row);
  }
  EXPECT_EQ(frame_row(found, 24),
            "      HARDCOPY ---> H    Search for DIRECTIONS ---> D    CONTINUE ---> C");
  f = find_frame(frames, f, "           POSITIONS ---> P     MENU ---> M");
  ASSERT_LT(f, frames.size()) << "the result bar after the list";
}

TEST_F(TransitsEndToEnd, ItemSixAndTheHandOver) {
  ASSERT_TRUE(ended_as_expected(result, "items 5 and 6, then another program"));
  size_t f = find_frame(frames, 0, "M A I N - M E N U");
  ASSERT_LT(f, frames.size());
  f = find_frame(frames, f, "MDO-TRANSIT , current");
  ASSERT_LT(f, frames.size());
  const std::string mdo = frames[f];
  EXPECT_EQ(frame_row(mdo, 3),
            "      EVENT DATE : 03/10/2010                             RADIX : 03/10/1985");
  EXPECT_EQ(frame_row(mdo, 6),
            "          Ra          De       M D O                       RAMC : 347°58'17\"");
  EXPECT_EQ(frame_row(mdo, 8),
            "      SU 350°38'   - 4°02'    2°49' (1)        ASPECTS         RADIX");
  EXPECT_NE(frame_row(mdo, 10).find("      SU  2°49' (1) - MA  2°58' (4)"), std::string::npos)
      << "the first mundane hit";
  EXPECT_EQ(frame_row(mdo, 24),
            "       HARDCOPY ---> [PrtSc]    PRENATAL ---> P    Correction RAMC ---> C");
  // P typed under the transits' positions is still set: C shows the prenatal view, uncorrected.
  f = find_frame(frames, f, "MDO-TRANSIT , prenatal");
  ASSERT_LT(f, frames.size());
  const std::string prenatal = frames[f];
  EXPECT_EQ(frame_row(prenatal, 6),
            "          Ra          De       M D O                       RAMC :  63°17'04\"");
  EXPECT_EQ(frame_row(prenatal, 24),
            "       HARDCOPY ---> [PrtSc]    Correction RAMC ---> C    MENU ---> M");
  f = find_frame(frames, f, "delta RAMC (pren.) = -0.30");
  ASSERT_LT(f, frames.size());
  f = find_frame(frames, f, "corr. RAMC :  62°47'04\"");
  ASSERT_LT(f, frames.size());
  EXPECT_EQ(frame_row(frames[f], 6),
            "          Ra          De       M D O                 corr. RAMC :  62°47'04\"");
  // Bytes 0 to 29 of the UTF-8 row hold the name, RA and DE; the MDO follows.
  EXPECT_EQ(frame_row(frames[f], 8).substr(0, 30), frame_row(prenatal, 8).substr(0, 30))
      << "RA and DE stay";
  EXPECT_NE(frame_row(frames[f], 8).substr(30, 8), frame_row(prenatal, 8).substr(30, 8))
      << "the MDO moves";
  f = find_frame(frames, f, "Please INSERT one number          ----→ 3");
  ASSERT_LT(f, frames.size());
  f = find_frame(frames, f, "--- frame 1 ECHO");
  ASSERT_LT(f, frames.size()) << "the other program started";
}

TEST_F(TransitsEndToEnd, PrinterAndDriveD) {
  ASSERT_TRUE(ended_as_expected(result, "items 5 and 6, then another program"));
  const std::vector<std::string> printed = lines_of(read_file(drive.printer()));
  // Chart 2's positions, the aspects, then the MDO screen.
  ASSERT_GT(printed.size(), 45u);
  EXPECT_EQ(printed[0],
            "      TRANSITS current           POSITIONS                       JOHN SAMPLE");
  EXPECT_EQ(printed[7],
            "      SU 19PI48'18\"  + 0°00'00\"   350°37'50\"  - 4°02'14\"   PLACE: LONDON");
  EXPECT_EQ(printed[21],
            "      Marriage                   TRANSITS/PRENATAL               JOHN SAMPLE");
  EXPECT_EQ(printed[26], "                               ASPECTS             ASP      ORB");
  size_t screen = 0;
  while (screen < printed.size() &&
         printed[screen].find("MDO-TRANSIT , current") == std::string::npos)
    ++screen;
  ASSERT_LT(screen + 24, printed.size()) << "the print-screen key under the MDO screen";
  EXPECT_EQ(printed[screen + 7],
            "      SU 350°38'   - 4°02'    2°49' (1)        ASPECTS         RADIX");

  // The transit pair: an empty first line, then the longitudes of charts 2 and 3.
  for (const char* name : {"HAUS7.IPH", "HAUS71.IPH"}) {
    const std::vector<std::string> pair = lines_of(drive.read(name));
    ASSERT_EQ(pair.size(), 19u) << name;
    EXPECT_EQ(pair[0], "") << name;
  }
  const double sun = pc::number_value(lines_of(drive.read("HAUS7.IPH"))[1]);
  EXPECT_NEAR(sun, 330 + 19 + 48.0 / 60 + 18.0 / 3600, 0.5 / 3600)
      << "the Sun of the positions screen";
  EXPECT_EQ(lines_of(drive.read("HAUS0.IPH"))[0], "14h30m00s");
  EXPECT_TRUE(drive.exists("PL_RADIX.SEQ"));
  // Two main menus with the pair ready: code 7 logged once.
  EXPECT_EQ(drive.read("COKE.SEQ"), " 7\r\n");
  // The hand-over record of item 3, with the planets stored and the base chart exported.
  pc::InputFile record(drive.read("MENU_NUR.SEQ"));
  for (double v : {5, 3, 7, 1, 1}) EXPECT_EQ(record.read_number(), v);
}

}  // namespace
