// Q_79's screens, keys and listing on a scripted machine: the event entry, the positions
// screen, the result menu with its hardcopy, and the new-event restart.
#include "programs/ephemeris_tests/q79_program.h"

#include <gtest/gtest.h>

#include <regex>

#include "engine/calendar.h"
#include "platform/failure.h"
#include "tests/ephemeris_tests/screen_helpers.h"
#include "tests/support/test_support.h"

namespace {

using eph_test::colours;
using eph_test::cp437;
using eph_test::printed_lines;
using eph_test::repeat;
using eph_test::run_has_colours;
using testing_support::TestMachine;

// Each script must hold exactly the keys the entry reads. One key too few ends in pc::Failure, and
// a key left over fails the keys_exhausted check, so the closing C is what proves that the entry
// stopped there.
TEST(Q79EventEntry, DigitGroupsAndRepeat) {
  struct Case {
    const char* what;
    const char* keys;
    const char* date;
    const char* time;
    // Refused keys and refused lines beep, while keys ignored at the R/C question do not: x and q
    // in the repeat case leave the count at 0. In "1x2 311990" the x and the blank give 2 beeps
    // and the digits still make 12/31/1990.
    int beeps;
  };
  // Month, day, hour and minute are taken digit by digit, but the year and the seconds are lines
  // ended by Enter. So "134519 90" becomes 13/45/19 90, with the blank kept in the year, and
  // "0745" with an empty seconds line becomes 07h45ms. In the case with the year typed again, the
  // empty line, the blanks and "ab" account for the three beeps.
  const Case cases[] = {
      {"defaults at once", "\n\nc", "12/27/2026", "00h00m00s", 0},
      {"no range test", "134519 90\n123015\nC", "13/45/19 90", "12h30m15s", 0},
      {"time only", "\n0745\n\nc", "12/27/2026", "07h45ms", 0},
      {"repeat, other keys ignored", "\n\nxR01012000\n\nqc", "01/01/2000", "00h00m00s", 0},
      {"lower-case repeat", "\n\nr\n235900\nC", "12/27/2026", "23h59m00s", 0},
      {"Enter inside the digits refused", "\n09\n\n30\nc", "12/27/2026", "09h30ms", 2},
      {"a letter and a blank inside the digits refused", "1x2 311990\n\nc", "12/31/1990",
       "00h00m00s", 2},
      {"a letter first refused", "A07041990\nx123015\nc", "07/04/1990", "12h30m15s", 2},
      {"a colon and a tilde first refused", ":~07041990\n~:123015\nc", "07/04/1990", "12h30m15s",
       4},
      {"a key below 0 first keeps the default",
       "-\x1b"
       "c",
       "12/27/2026", "00h00m00s", 0},
      {"a year without a number typed again", "0704\n  \nab\n1990\n\nc", "07/04/1990", "00h00m00s",
       3},
      {"the seconds may be empty", "\n1230\nc", "12/27/2026", "12h30ms", 0},
  };
  for (const Case& c : cases) {
    // A new machine for each case starts the beep count and the key queue afresh.
    TestMachine t(c.keys);
    kiro::ephemeris_tests::Q79Program p;
    kiro::ephemeris_tests::q79_event_entry(t.machine, p);
    EXPECT_EQ(p.event.date, c.date) << c.what;
    EXPECT_EQ(p.event.time, c.time) << c.what;
    EXPECT_EQ(p.event.kind, "TEST") << c.what;
    EXPECT_EQ(t.backend.beeps(), c.beeps) << c.what;
    EXPECT_TRUE(t.backend.keys_exhausted()) << c.what << ": C ends the entry";
  }
}

TEST(Q79EventEntry, Screen) {
  TestMachine t("\n\nc");
  kiro::ephemeris_tests::Q79Program p;
  kiro::ephemeris_tests::q79_event_entry(t.machine, p);
  const pc::Screen& s = t.machine.screen();
  // The frame is 32 cells wide with its outer blanks (1 + 1 + 28 + 1 + 1), so it covers columns 11
  // to 42. Column 43 is the first cell outside it and must be back in 7/0.
  EXPECT_EQ(s.text_at(3, 11, 32), " " + cp437(201) + cp437(205, 28) + cp437(187) + " ");
  EXPECT_EQ(s.text_at(4, 11, 32),
            " " + cp437(186) + "         E V E N T          " + cp437(186) + " ");
  EXPECT_EQ(s.text_at(5, 11, 32), " " + cp437(200) + cp437(205, 28) + cp437(188) + " ");
  for (int row = 3; row <= 5; ++row) {
    EXPECT_TRUE(run_has_colours(s, row, 11, 32, "14/1")) << "row " << row;
    EXPECT_EQ(colours(s, row, 43), "7/0") << "row " << row;
  }
  EXPECT_EQ(s.text_at(8, 12, 20), "Kind of Event : TEST");
  EXPECT_EQ(s.text_at(9, 12, 31), cp437(205, 30) + " ");
  EXPECT_EQ(s.text_at(11, 12, 22), "DATE        12/27/2026");
  EXPECT_EQ(s.text_at(12, 12, 21), "TIME (GMT)  00h00m00s");
  // This box has the same build with 32 cells between its corners, 36 in all, and covers columns
  // 11 to 46.
  EXPECT_EQ(s.text_at(18, 11, 36), " " + cp437(201) + cp437(205, 32) + cp437(187) + " ");
  EXPECT_EQ(s.text_at(19, 11, 36),
            " " + cp437(186) + "  Repeat DATA Input ........ R  " + cp437(186) + " ");
  EXPECT_EQ(s.text_at(20, 11, 36),
            " " + cp437(186) + "  Continue of programm ..... C  " + cp437(186) + " ");
  EXPECT_EQ(s.text_at(21, 11, 36), " " + cp437(200) + cp437(205, 32) + cp437(188) + " ");
  for (int row = 18; row <= 21; ++row)
    EXPECT_TRUE(run_has_colours(s, row, 11, 36, "14/4")) << "row " << row;
  EXPECT_FALSE(s.cursor_visible());
}

TEST(Q79EventEntry, DigitFieldCursorAndEcho) {
  // The digits stand between the separators, the old year gone; the cursor is the lower part
  // of the cell.
  TestMachine t("0704");
  kiro::ephemeris_tests::Q79Program p;
  // The field routine is called directly here, so the default event and the drawn screen, whose
  // separators the digits are typed between, have to be set up first.
  p.event = kiro::ephemeris_tests::default_event(t.machine, "00h00m00s");
  kiro::ephemeris_tests::draw_event_screen(t.machine.screen(), p.event);
  EXPECT_THROW(kiro::ephemeris_tests::enter_event_date_time(t.machine, p.event), pc::Failure)
      << "keys run out in the year";
  const pc::Screen& s = t.machine.screen();
  EXPECT_EQ(s.text_at(11, 24, 10), "07/04/    ");
  // The date field starts at column 24. Two digit pairs with their separators, "07/04/", take 6
  // cells, so the year begins at column 30.
  EXPECT_EQ(s.col(), 30) << "the rest is typed at column + 6";
  EXPECT_EQ(s.cursor_first_line(), 5);
  EXPECT_EQ(s.cursor_last_line(), 7);
}

TEST(Q79EventEntry, FieldsShowWhatTheyHoldWhileTyping) {
  // The keys run out while a field waits for its next key: the last frame shows it then.
  struct Case {
    const char* what;
    std::string keys;
    int row;
    // Rows are compared from column 1 with trailing blanks cut off, which is why the emptied year
    // leaves no trace after the last slash in "0 /  /".
    const char* shown;
  };
  // The last two cases differ only in Enter: while the seconds are being typed the closing s is
  // gone ("12h30m5"), and once they are entered it is back ("12h30m5s"). That last case also shows
  // that R leaves the earlier time standing while the date is asked again.
  const Case cases[] = {
      {"the date at its first digit", "0", 11, "           DATE        0 /  /"},
      {"the time at its first digit", "\n1", 12, "           TIME (GMT)  1 h  m"},
      {"a short year", "07049", 11, "           DATE        07/04/9"},
      {"a short time after R", "\n123015\nR\n12305", 12, "           TIME (GMT)  12h30m5"},
      {"the time entered, then R", "\n12305\nR", 12, "           TIME (GMT)  12h30m5s"},
  };
  for (const Case& c : cases) {
    TestMachine t(c.keys);
    kiro::ephemeris_tests::Q79Program p;
    // The failure is the expected end of every case: it stops the entry at the moment the frame is
    // to be examined.
    EXPECT_THROW(kiro::ephemeris_tests::q79_event_entry(t.machine, p), pc::Failure) << c.what;
    EXPECT_EQ(testing_support::frame_row(t.backend.frames().back(), c.row), c.shown) << c.what;
  }
}

// A computed program for 2000 January 1, 0h UT.
struct Computed {
  // Fills in by hand the event, its Julian date and the two title lines, so that the screens can
  // be tested without typing an entry. The titles must be set because the positions screen and the
  // listing show them.
  Computed() {
    p.event.date = "01/01/2000";
    p.event.time = "00h00m00s";
    p.jd0 = kiro::date_string_to_jd(p.event.date);
    p.ut = 0;
    p.title1 = "EVENT DATE : " + p.event.date;
    p.title2 = "  \"   TIME : " + p.event.time;
    ok = kiro::ephemeris_tests::compute_working_planets(t.machine.screen(), p);
  }
  // Starts without keys; a test that runs the menu adds its own with add_keys before the call.
  TestMachine t;
  kiro::ephemeris_tests::Q79Program p;
  bool ok;
};

TEST(Q79Screens, ProgressScreen) {
  Computed c;
  ASSERT_TRUE(c.ok);
  const pc::Screen& s = c.t.machine.screen();
  EXPECT_EQ(s.text_at(3, 16, 15), "WORKING PLANETS");
  EXPECT_EQ(s.text_at(3, 51, 6), "RADIX ");
  const char* names[] = {"SUN", "MON", "MER", "VEN", "MAR", "JUP", "SAT", "URA", "NEP", "PLU"};
  // Body b stands in row b + 4, from the Sun in row 5 to Pluto in row 14.
  for (int b = 1; b <= 10; ++b) EXPECT_EQ(s.text_at(b + 4, 52, 3), names[b - 1]) << "body " << b;
  EXPECT_FALSE(s.cursor_visible());
}

TEST(Q79Screens, PositionsScreen) {
  Computed c;
  pc::Screen& s = c.t.machine.screen();
  kiro::ephemeris_tests::show_planet_positions(s, c.p);
  // substr counts from 0 and text_at from 1, so offset 33 is column 34.
  EXPECT_EQ(s.row_text(1).substr(33, 20), "POSITIONS OF PLANETS");
  EXPECT_EQ(s.text_at(2, 1, 77), std::string(6, ' ') + cp437(205, 70) + " ");
  // 23°26'16" and 23°26'21": the true and the mean obliquity of the date.
  const std::string deg = cp437(248);
  EXPECT_EQ(s.text_at(3, 7, 42), "EVENT DATE : 01/01/2000    E7 =  23" + deg + "26'16\"");
  EXPECT_EQ(s.text_at(4, 7, 42), "  \"   TIME : 00h00m00s     EP =  23" + deg + "26'21\"");
  EXPECT_EQ(s.text_at(5, 7, 70), cp437(196, 70));
  EXPECT_EQ(s.text_at(6, 1, 65),
            "           LONG          LAT          RA          DE          Ra'");
  EXPECT_EQ(s.text_at(7, 7, 70), cp437(196, 70));
  // regex_match must cover the whole row, so the pattern accounts for all 80 columns: 70 of table
  // and ten blanks. The degree sign is the raw code page 437 byte f8, the same character as
  // cp437(248).
  const std::regex line(
      "      (SU|MO|ME|VE|MA|JU|SA|UR|NE|PL) "
      "\\d\\d(AR|TA|GE|CA|LE|VI|LI|SC|SA|CP|AQ|PI)\\d\\d'\\d\\d\"  "
      "[+-][ \\d]\\d\xf8\\d\\d'\\d\\d\"   [ \\d]{2}\\d\xf8\\d\\d'\\d\\d\"  [+-][ "
      "\\d]\\d\xf8\\d\\d'\\d\\d\"     "
      "\\d\\dh\\d\\dm\\d\\ds {10}");
  for (int row = 8; row <= 17; ++row)
    EXPECT_TRUE(std::regex_match(s.row_text(row), line)) << s.row_text(row);
  // The Sun of 2000 January 1, 0h UT: 279°51'29" is 9°51'29" of Capricorn.
  EXPECT_EQ(s.text_at(8, 7, 13), "SU 09CP51'29\"");
  // The Sun's latitude is exactly 0, and a zero must print with a plus sign and a blank for the
  // leading digit.
  EXPECT_EQ(s.text_at(8, 22, 10), "+ 0" + deg + "00'00\"");
}

TEST(Q79Menu, KeysAndHardcopy) {
  struct Case {
    const char* keys;
    kiro::ephemeris_tests::Q79Choice choice;
    bool printed;
  };
  const Case cases[] = {
      {"E", kiro::ephemeris_tests::Q79Choice::kEnd, false},
      {"e", kiro::ephemeris_tests::Q79Choice::kEnd, false},
      {"n", kiro::ephemeris_tests::Q79Choice::kNewEvent, false},
      {"x7N", kiro::ephemeris_tests::Q79Choice::kNewEvent, false},
      {"hE", kiro::ephemeris_tests::Q79Choice::kEnd, true},
      {"Hhn", kiro::ephemeris_tests::Q79Choice::kNewEvent, true},
  };
  for (const Case& k : cases) {
    // A fresh program for each case, because the printed flag stays in p and would carry over into
    // the next one.
    Computed c;
    c.t.backend.add_keys(k.keys);
    EXPECT_EQ(kiro::ephemeris_tests::q79_result_menu(c.t.machine, c.p), k.choice) << k.keys;
    EXPECT_EQ(c.p.printed, k.printed) << k.keys;
    EXPECT_EQ(printed_lines(c.t.drive.printer().string()).empty(), !k.printed) << k.keys;
  }
}

TEST(Q79Menu, BarBeforeAndAfterHardcopy) {
  Computed c;
  c.t.backend.add_keys("hE");
  pc::Screen& s = c.t.machine.screen();
  kiro::ephemeris_tests::show_planet_positions(s, c.p);
  // A reference, so it also sees the frames that the menu call below adds.
  const auto& frames = c.t.backend.frames();
  kiro::ephemeris_tests::q79_result_menu(c.t.machine, c.p);
  ASSERT_GE(frames.size(), 2u);
  // The first frame already carries the bar although the computation and the positions screen ran
  // earlier, so it is the menu's first wait for a key, before h is read.
  const std::string before = testing_support::frame_row(frames[0], 24);
  EXPECT_EQ(before, std::string(14, ' ') + " HARDCOPY ---> H     NEW EVENT ---> N     END ---> E");
  // The shorter bar must also wipe the tail of the longer one: 14 blanks, 33 cells of bar and 33
  // blanks fill the 80 columns.
  EXPECT_EQ(s.text_at(24, 1, 80),
            std::string(14, ' ') + " NEW EVENT ---> N     END ---> E " + std::string(33, ' '));
  EXPECT_TRUE(run_has_colours(s, 24, 15, 18, "14/4"));
  EXPECT_TRUE(run_has_colours(s, 24, 33, 3, "7/0"));
  EXPECT_TRUE(run_has_colours(s, 24, 36, 12, "0/7"));
  EXPECT_EQ(colours(s, 24, 48), "7/0");
}

TEST(Q79Menu, HardcopyColours) {
  Computed c;
  // E leaves the menu without printing, so the bar with all three entries is still on the screen.
  c.t.backend.add_keys("E");
  kiro::ephemeris_tests::q79_result_menu(c.t.machine, c.p);
  const pc::Screen& s = c.t.machine.screen();
  EXPECT_TRUE(run_has_colours(s, 24, 15, 17, "6/3"));
  EXPECT_TRUE(run_has_colours(s, 24, 32, 3, "7/0"));
  EXPECT_TRUE(run_has_colours(s, 24, 35, 18, "14/4"));
  EXPECT_TRUE(run_has_colours(s, 24, 56, 12, "0/7"));
}

TEST(Q79Listing, PrintedTable) {
  Computed c;
  kiro::ephemeris_tests::print_planet_positions(c.t.machine.printer(), c.p);
  const std::vector<std::string> lines = printed_lines(c.t.drive.printer().string());
  // Seven heading lines, ten bodies and two empty lines make 19. The test stops here on another
  // count, because the checks below index the lines directly.
  ASSERT_EQ(lines.size(), 19u);
  EXPECT_EQ(lines[0], std::string(33, ' ') + "POSITIONS OF PLANETS");
  EXPECT_EQ(lines[1], std::string(6, ' ') + repeat("\u2550", 70));
  EXPECT_EQ(lines[2], "      EVENT DATE : 01/01/2000    E7 =  23\u00b026'16\"");
  EXPECT_EQ(lines[3], "        \"   TIME : 00h00m00s     EP =  23\u00b026'21\"");
  EXPECT_EQ(lines[4], std::string(6, ' ') + repeat("\u2500", 70));
  // The last heading is Ra here, without the apostrophe it has on the screen.
  EXPECT_EQ(lines[5], "           LONG          LAT          RA          DE          Ra");
  EXPECT_EQ(lines[6], lines[4]);
  // Three blanks before the time text, none after it.
  const std::regex body(
      "      (SU|MO|ME|VE|MA|JU|SA|UR|NE|PL) \\d\\d[A-Z]{2}\\d\\d'\\d\\d\"  [+-][ "
      "\\d]\\d\u00b0\\d\\d'\\d\\d\"   "
      "[ \\d]{2}\\d\u00b0\\d\\d'\\d\\d\"  [+-][ \\d]\\d\u00b0\\d\\d'\\d\\d\"   "
      "\\d\\dh\\d\\dm\\d\\ds");
  for (size_t i = 7; i < 17; ++i) EXPECT_TRUE(std::regex_match(lines[i], body)) << lines[i];
  EXPECT_EQ(lines[7].substr(0, 19), "      SU 09CP51'29\"");
  EXPECT_EQ(lines[17], "");
  EXPECT_EQ(lines[18], "");
}

TEST(Q79Main, NewEventStartsOverWithHardcopyBack) {
  // Print, start over, end: after N the bar shows HARDCOPY again and the entry has its
  // defaults; one listing was printed.
  TestMachine t(
      "\n\nch"
      "N"
      "\n\nc"
      "e");
  kiro::ephemeris_tests::q79_main(t.machine);
  const auto& frames = t.backend.frames();
  int positions = 0, entries = 0;
  for (const std::string& f : frames) {
    if (testing_support::frame_row(f, 1).find("POSITIONS OF PLANETS") != std::string::npos)
      ++positions;
    if (testing_support::frame_row(f, 4).find("E V E N T") != std::string::npos) ++entries;
  }
  // Lower bounds, since one screen may give several frames. The three positions frames are the
  // waits before the hardcopy, after it, and after the restart.
  EXPECT_GE(entries, 2);
  EXPECT_GE(positions, 3);
  const std::string last_bar = testing_support::frame_row(frames.back(), 24);
  EXPECT_EQ(last_bar,
            std::string(14, ' ') + " HARDCOPY ---> H     NEW EVENT ---> N     END ---> E");
  const std::vector<std::string> lines = printed_lines(t.drive.printer().string());
  // The restart must not print again: 19 lines are the length of a single listing.
  EXPECT_EQ(lines.size(), 19u) << "one listing";
}

TEST(Q79Main, FaultyTableEndsTheProgram) {
  Computed c;
  c.p.outer_block.pop_back();  // Pluto's end mark missing
  // The first computation went through the outer planets, which leave single-precision constants
  // in eph.k. The second therefore starts from an empty ephemeris and fresh constants, so that
  // only the table differs.
  c.p.eph = kiro::ephemeris_tests::Q79Ephemeris{};
  c.p.eph.k = kiro::ephemeris_tests::init_orbit_constants();
  EXPECT_FALSE(kiro::ephemeris_tests::compute_working_planets(c.t.machine.screen(), c.p));
  // The message stands one row below the failing planet's own row, which for Pluto is 14.
  EXPECT_EQ(c.t.machine.screen().text_at(15, 1, 10), "FALSCH !!!");
}

}  // namespace
