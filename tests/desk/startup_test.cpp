/*
 * Checks what a program does before its first screen: filling the name tables, reading the menu
 * record MENU_NUR.SEQ, and hiding and homing the cursor. The record tests put a file on the test
 * drive and compare the fields read from it, or write a MenuState and look at the bytes. The last
 * test covers a record or drive that is absent, which is reported as a pc::Failure.
 */
#include "desk/startup.h"

#include <gtest/gtest.h>

#include "platform/failure.h"
#include "tests/support/test_support.h"

namespace kiro {
namespace {

using testing_support::TestMachine;

TEST(NameTables, FilledInTheirOrderWithExactTexts) {
  NameTables names;
  fill_name_tables(names, StartupOptions{});
  EXPECT_EQ(names.SignAbbrevs, "ARTAGECALEVILISCSACPAQPI");
  // Signs are counted from 1 with two letters each: sign 10 starts at offset 18, CP.
  EXPECT_EQ(sign_abbrev(names, 1), "AR");
  EXPECT_EQ(sign_abbrev(names, 10), "CP");
  EXPECT_EQ(sign_abbrev(names, 12), "PI");
  EXPECT_EQ(names.ChartLabels[0], "R");
  EXPECT_EQ(names.ChartLabels[1], "E");
  EXPECT_EQ(names.ChartTitles[0], "RADIX ");
  EXPECT_EQ(names.ChartTitles[1], "EPOCH ");
  EXPECT_EQ(names.PointNames[0], "ET");
  EXPECT_EQ(names.PointNames[12], "PAF");
  EXPECT_EQ(names.PointNames[13], "MC ");
  EXPECT_EQ(names.PointNames[17], " 2 ");
  EXPECT_EQ(names.PointNames[13].substr(0, 2), "MC");
  EXPECT_EQ(names.PointNames[17].substr(0, 2), " 2");
  EXPECT_EQ(names.aspect_count, 9);
  EXPECT_EQ(names.AspectAngles[2], 45);
  EXPECT_EQ(names.AspectAngles[8], 180);
  EXPECT_EQ(names.MundaneAspectAngles[1], 0) << "only the transits program carries them";
  EXPECT_EQ(names.PlanetFileNames[0], "D:PL_RADIX.SEQ");
  EXPECT_EQ(names.PlanetFileNames[3], "D:PL_PREN.SEQ");

  // Without aspect_angles the count stays 0; mundane_aspects fills in the angles that were 0
  // above.
  NameTables lunar;
  fill_name_tables(lunar, StartupOptions{.aspect_angles = false, .mundane_aspects = false});
  EXPECT_EQ(lunar.aspect_count, 0);
  NameTables transits;
  fill_name_tables(transits, StartupOptions{.aspect_angles = true, .mundane_aspects = true});
  EXPECT_EQ(transits.MundaneAspectAngles[1], 90);
  EXPECT_EQ(transits.MundaneAspectAngles[2], 180);
}

// Blanks, commas and line ends separate the five values alike, alone or in runs.
TEST(MenuStateFile, ReadFromAnySpacing) {
  struct Case {
    const char* what;
    const char* line;
  };
  const Case cases[] = {
      {"print zones", " 3             2             7             1             0 \r\n"},
      {"single commas", "3,2,7,1,0\r\n"},
      {"LF line end and blanks", "  3   2  7 1 0\n"},
      {"values on lines", "3\r\n2\r\n7\r\n1\r\n0\r\n"},
  };
  for (const Case& c : cases) {
    TestMachine t;
    t.drive.write("MENU_NUR.SEQ", c.line);
    MenuState s = read_menu_state(t.machine.files());
    EXPECT_EQ(s.item, 3) << c.what;
    EXPECT_EQ(s.menu, 2) << c.what;
    EXPECT_EQ(s.charts, 7) << c.what;
    EXPECT_EQ(s.positions_stored, 1) << c.what;
    EXPECT_EQ(s.base_exported, 0) << c.what;
  }
}

// A value is printed as a sign blank, its digit and blanks up to a zone of 14 columns; the last
// one ends the line after a single blank.
TEST(MenuStateFile, WrittenInPrintZonesAndReadBack) {
  TestMachine t;
  MenuState s{.item = 3, .menu = 2, .charts = 7, .positions_stored = 1, .base_exported = 0};
  write_menu_state(t.machine.files(), s);
  std::string text = t.drive.read("MENU_NUR.SEQ");
  ASSERT_EQ(text,
            " 3            "
            " 2            "
            " 7            "
            " 1            "
            " 0 \r\n");
  // The digits stand at offsets 1 + 14 * k, and (col - 1) / 14 gives k back: 43 leads to 3, the
  // fourth value.
  for (int col : {1, 15, 29, 43, 57})
    EXPECT_EQ(text[static_cast<size_t>(col)], "32710"[(col - 1) / 14]) << col;
  MenuState back = read_menu_state(t.machine.files());
  EXPECT_EQ(menu_state_line(back), menu_state_line(s));
}

TEST(MenuStateFile, HeadReadsFourValuesOnly) {
  TestMachine t;
  t.drive.write("MENU_NUR.SEQ", "4,1,9,1\r\n");
  MenuState s = read_menu_state_head(t.machine.files());
  EXPECT_EQ(s.item, 4);
  EXPECT_EQ(s.charts, 9);
  EXPECT_EQ(s.positions_stored, 1);
  EXPECT_EQ(s.base_exported, 0);
}

// x2 is not a number and reads as 0, and so do the values the line lacks; neither is an error.
TEST(MenuStateFile, ShortOrNonNumericLineReadsZeros) {
  TestMachine t;
  t.drive.write("MENU_NUR.SEQ", "3,x2\r\n");
  MenuState s = read_menu_state(t.machine.files());
  EXPECT_EQ(s.item, 3);
  EXPECT_EQ(s.menu, 0);
  EXPECT_EQ(s.charts, 0);
  EXPECT_EQ(s.base_exported, 0);
}

TEST(MenuStateFile, NotFiniteValuesReadAsZeroAndTheItemSaturates) {
  TestMachine t;
  // 1e400 is beyond the range of a double, so it counts as infinite too.
  t.drive.write("MENU_NUR.SEQ", "nan nan inf -infinity 1e400\r\n");
  EXPECT_EQ(menu_state_line(read_menu_state(t.machine.files())), menu_state_line(MenuState{}));
  t.drive.write("MENU_NUR.SEQ", "40000 1 7 0 0\r\n");
  MenuState s = read_menu_state(t.machine.files());
  EXPECT_EQ(s.item, 32767) << "held at the 16-bit limit, not wrapped to -25536";
  write_menu_state(t.machine.files(), s);
  EXPECT_EQ(t.drive.read("MENU_NUR.SEQ").substr(0, 7), " 32767 ");
}

TEST(Startup, CursorOffAtHomeAndNothingShown) {
  TestMachine t;
  t.drive.write("MENU_NUR.SEQ", " 1  2  7  0  0\r\n");
  // Moved away first, so that the return to row 1, column 1 can be seen.
  t.machine.screen().locate(10, 10);
  NameTables names;
  MenuState state;
  program_entry(t.machine, names, state, StartupOptions{});
  EXPECT_EQ(state.menu, 2);
  EXPECT_FALSE(t.machine.screen().cursor_visible());
  EXPECT_EQ(t.machine.screen().row(), 1);
  EXPECT_EQ(t.machine.screen().col(), 1);
  for (int r = 1; r <= 25; ++r)
    EXPECT_EQ(t.machine.screen().row_text(r), std::string(80, ' ')) << r;
}

TEST(Startup, MissingRecordOrDriveIsTheErrorReport) {
  TestMachine t;
  NameTables names;
  MenuState state;
  try {
    startup_load_state(t.machine, names, state, StartupOptions{});
    FAIL() << "no failure";
  } catch (const pc::Failure& f) {
    EXPECT_STREQ(f.what(), "file not found: D:MENU_NUR.SEQ");
    EXPECT_EQ(f.status(), 1);
  }
  // With the drive's directory gone, the message changes from file to path not found.
  std::filesystem::remove_all(t.drive.drive());
  try {
    startup_load_state(t.machine, names, state, StartupOptions{});
    FAIL() << "no failure";
  } catch (const pc::Failure& f) {
    EXPECT_STREQ(f.what(), "path not found: D:MENU_NUR.SEQ");
  }
}

}  // namespace
}  // namespace kiro
