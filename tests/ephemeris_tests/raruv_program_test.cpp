// RARUV's screens, keys and listing on a scripted machine: the event entry with kind and ΔT,
// the comparison table, the result menu with repeated hardcopies, and the restart.
#include "programs/ephemeris_tests/raruv_program.h"

#include <gtest/gtest.h>

#include <regex>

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

// Each key script runs through the whole entry: kind, date, time and ΔT in that order, each ended
// by Enter, then C to accept or R to go round again.
TEST(RaruvEventEntry, FieldsAndDefaults) {
  struct Case {
    const char* what;
    const char* keys;
    const char* kind;
    const char* date;
    const char* time;
    double delta_t;
    // Holds the sign column too: a number that is not negative keeps a blank there, so 0 gives "DT
    // : 0s" and -56 gives "DT :-56s".
    const char* dt_text;
  };
  // In the R case the second round's first Enter keeps EVENT, not the default TEST. For "0615",
  // Enter and "1988", the early Enter does not end the field, and the later digits complete
  // 06/15/1988. "\x08" and "3" are separate literals because a hex escape takes in the hex digits
  // that follow it: "\x083" would be one character, 0x83.
  const Case cases[] = {
      {"every default", "\n\n\n\nc", "TEST", "12/27/2026", "12h00m00s", 0, "DT : 0s"},
      {"typed", "BIRTH\n06151988\n180000\n56.5\nC", "BIRTH", "06/15/1988", "18h00m00s", 56.5,
       "DT : 56.5s"},
      {"negative delta T", "\n\n\n-56\nc", "TEST", "12/27/2026", "12h00m00s", -56, "DT :-56s"},
      {"not a number asked again",
       "\n\n\nab\x08\x08"
       "3\nc",
       "TEST", "12/27/2026", "12h00m00s", 3, "DT : 3s"},
      {"a delta T that makes the computation overflow asked again", "\n\n\n1e300\n3\nc", "TEST",
       "12/27/2026", "12h00m00s", 3, "DT : 3s"},
      {"repeat keeps the kind", "EVENT\n\n\n\nR\n01012000\n\n\nc", "EVENT", "01/01/2000",
       "12h00m00s", 0, "DT : 0s"},
      {"a letter or a sign first refused", "\nX06151988\n:180000\n\nc", "TEST", "06/15/1988",
       "18h00m00s", 0, "DT : 0s"},
      {"a year without a number typed again", "\n0615\n1988\n\n\nc", "TEST", "06/15/1988",
       "12h00m00s", 0, "DT : 0s"},
  };
  for (const Case& c : cases) {
    TestMachine t(c.keys);
    kiro::ephemeris_tests::RaruvProgram p;
    kiro::ephemeris_tests::raruv_event_entry(t.machine, p);
    EXPECT_EQ(p.event.kind, c.kind) << c.what;
    EXPECT_EQ(p.event.date, c.date) << c.what;
    EXPECT_EQ(p.event.time, c.time) << c.what;
    // Exact comparison of doubles works here because 0, 3, -56 and 56.5 all have exact binary
    // forms.
    EXPECT_EQ(p.delta_t, c.delta_t) << c.what;
    EXPECT_EQ("DT :" + pc::number_text(p.delta_t) + "s", c.dt_text) << c.what;
    // A key left over means the entry returned too early, for example by taking a bad ΔT instead
    // of asking again. Too few keys show up differently: the entry then throws pc::Failure.
    EXPECT_TRUE(t.backend.keys_exhausted()) << c.what;
  }
}

TEST(RaruvEventEntry, Screen) {
  TestMachine t("\n\n\n\nc");
  kiro::ephemeris_tests::RaruvProgram p;
  kiro::ephemeris_tests::raruv_event_entry(t.machine, p);
  const auto& frames = t.backend.frames();
  // Must stop the test, not just report: frames[0] on an empty list is undefined behaviour.
  ASSERT_FALSE(frames.empty());
  // The first frame already carries the default kind and time, while ΔT has no default text and
  // shows just the underscore.
  EXPECT_EQ(testing_support::frame_row(frames[0], 13), "           DELTA T     _");
  EXPECT_EQ(testing_support::frame_row(frames[0], 12), "           TIME (GMT)  12h00m00s");
  EXPECT_EQ(testing_support::frame_row(frames[0], 8), "           Kind of Event : TEST");
  const pc::Screen& s = t.machine.screen();
  // From here on the live screen is read, as the entry left it after C, not a recorded frame.
  EXPECT_EQ(s.text_at(18, 6, 67), std::string(67, ' ')) << "row 18 cleared after C";
  EXPECT_EQ(s.text_at(19, 12, 1), cp437(186)) << "the rest of the box stays";
}

// A field typed over must drop its old text: after R, typing 1 over 59 has to show "1", not "19"
// or "1" with a leftover 9. A kind erased with backspaces falls back to TEST at Enter.
TEST(RaruvEventEntry, FieldsTypedOverShowWhatTheyHold) {
  struct Case {
    const char* what;
    std::string keys;
    bool keys_run_out;  // the last frame shows the field while typing
    int row;
    const char* shown;
  };
  const Case cases[] = {
      {"the kind at its first key", "A", true, 8, "           Kind of Event : A"},
      {"a shorter kind", "AB\n", true, 8, "           Kind of Event : AB"},
      {"a kind taken back", "AB\x08\x08\n", true, 8, "           Kind of Event : TEST"},
      {"DELTA T after R", "\n\n\n59\nR\n\n\n1", true, 13, "           DELTA T     1"},
      {"DELTA T after R, entered", "\n\n\n59\nR\n\n\n1\nc", false, 13, "           DELTA T     1"},
  };
  for (const Case& c : cases) {
    TestMachine t(c.keys);
    kiro::ephemeris_tests::RaruvProgram p;
    if (c.keys_run_out) {
      // Running out of keys is how the test halts the entry in the middle of a field; the last
      // recorded frame then shows the field as it stood at that moment.
      EXPECT_THROW(kiro::ephemeris_tests::raruv_event_entry(t.machine, p), pc::Failure) << c.what;
      EXPECT_EQ(testing_support::frame_row(t.backend.frames().back(), c.row), c.shown) << c.what;
    } else {
      kiro::ephemeris_tests::raruv_event_entry(t.machine, p);
      // row_text gives the full 80 columns, so the trailing blanks are trimmed before comparing.
      EXPECT_EQ(testing_support::trimmed(t.machine.screen().row_text(c.row)), c.shown) << c.what;
    }
  }
}

// Stands in for the event entry: the fields and the three heading texts are set by hand, so the 57
// in dt_text must be kept equal to delta_t. The epoch set-up runs before the methods, and the
// table is drawn last from their rows. The table stays on t's screen for the caller to read.
kiro::ephemeris_tests::RaruvProgram computed(TestMachine& t) {
  kiro::ephemeris_tests::RaruvProgram p;
  p.event.date = "03/21/1990";
  p.event.time = "12h00m00s";
  p.delta_t = 57;
  kiro::ephemeris_tests::chart_epoch_nutation(p);
  kiro::ephemeris_tests::compute_sun_methods(p);
  p.title1 = "EVENT DATE : " + p.event.date;
  p.dt_text = "DT : 57s";
  p.time_text = "TIME : " + p.event.time;
  kiro::ephemeris_tests::sun_comparison_table(t.machine.screen(), p);
  return p;
}

TEST(RaruvScreens, ComparisonTable) {
  TestMachine t;
  kiro::ephemeris_tests::RaruvProgram p = computed(t);
  const pc::Screen& s = t.machine.screen();
  EXPECT_EQ(s.row_text(1).substr(0, 22), "      POSITIONS OF SUN");
  // Codes 205 and 196 are the double and single horizontal rules; 70 cells from column 7 end at
  // column 76.
  EXPECT_EQ(s.text_at(2, 7, 70), cp437(205, 70));
  EXPECT_EQ(s.row_text(3).substr(0, 76),
            "      EVENT DATE : 03/21/1990          DT : 57s             TIME : 12h00m00s");
  EXPECT_EQ(s.text_at(4, 7, 70), cp437(196, 70));
  EXPECT_EQ(s.row_text(5).substr(0, 69),
            "           PROGRAMM          LONG         LAT          Ra          De");
  EXPECT_EQ(s.text_at(6, 7, 70), cp437(196, 70));
  const char* labels[] = {"BRUK I/II(HOLSTEDT) ", "Q-79                ", "TEN HOL COMPENDIUM  "};
  // \xf8 is the degree sign in code page 437. Each angle takes 10 cells, and the gaps are 2, 3 and
  // 2, so from column 27 the values start at columns 27, 39, 52 and 64.
  const std::regex values(
      "[ \\d]{2}\\d\xf8\\d\\d'\\d\\d\"  [+-][ \\d]\\d\xf8\\d\\d'\\d\\d\"   [ "
      "\\d]{2}\\d\xf8\\d\\d'\\d\\d\"  "
      "[+-][ \\d]\\d\xf8\\d\\d'\\d\\d\" *");
  // Methods count from 1 and stand in rows 7 to 9, while labels counts from 0. The longitude is
  // compared to the minute only, since the methods differ by some seconds: at about 0.99° a day,
  // 14.7 hours give 0.61°, or 36'.
  for (int m = 1; m <= 3; ++m) {
    EXPECT_EQ(s.text_at(6 + m, 7, 20), labels[m - 1]) << "method " << m;
    // substr counts from 0 and screen columns from 1, so 26 is column 27, where the longitude
    // begins.
    EXPECT_TRUE(std::regex_match(s.row_text(6 + m).substr(26), values)) << s.row_text(6 + m);
    // The Sun 14.7 hours after the March equinox of 1990 (20th, 21h19m UT), latitude 0.
    EXPECT_EQ(s.text_at(6 + m, 27, 7), "  0" + cp437(248) + "36'") << "method " << m;
    EXPECT_EQ(s.text_at(6 + m, 39, 10), "+ 0" + cp437(248) + "00'00\"") << "method " << m;
  }
}

// One call of the menu handles one choice, so four calls use up the five keys: x is passed over, h
// and H print, m asks for a new event and e ends. Letters count in either case.
TEST(RaruvMenu, BarKeysAndRepeatedHardcopy) {
  TestMachine t("xhHme");
  kiro::ephemeris_tests::RaruvProgram p = computed(t);
  const pc::Screen& s = t.machine.screen();
  EXPECT_EQ(kiro::ephemeris_tests::raruv_result_menu(t.machine, p),
            kiro::ephemeris_tests::RaruvChoice::kPrinted);
  // The bar is read from the last frame shown, because by the time the menu returns it is gone
  // from the live screen.
  const std::string bar = testing_support::frame_row(t.backend.frames().back(), 24);
  EXPECT_EQ(bar,
            std::string(9, ' ') + " HARDCOPY ---> H     MENU ---> M     END of Program ---> E");
  EXPECT_EQ(s.text_at(24, 7, 70), std::string(70, ' ')) << "the bar is blanked after the choice";
  EXPECT_EQ(kiro::ephemeris_tests::raruv_result_menu(t.machine, p),
            kiro::ephemeris_tests::RaruvChoice::kPrinted);
  EXPECT_EQ(kiro::ephemeris_tests::raruv_result_menu(t.machine, p),
            kiro::ephemeris_tests::RaruvChoice::kNewEvent);
  EXPECT_EQ(kiro::ephemeris_tests::raruv_result_menu(t.machine, p),
            kiro::ephemeris_tests::RaruvChoice::kEnd);
  // The menu does the printing itself: two hardcopies of 12 lines each, nine of table and three
  // blank.
  EXPECT_EQ(printed_lines(t.drive.printer().string()).size(), 2u * 12) << "H prints each time";
}

TEST(RaruvMenu, BarColours) {
  TestMachine t;
  kiro::ephemeris_tests::RaruvProgram p = computed(t);
  // With no key to read the menu throws before it blanks row 24, which leaves the bar on the
  // screen for the colour checks.
  EXPECT_THROW(kiro::ephemeris_tests::raruv_result_menu(t.machine, p), pc::Failure)
      << "no key: the bar stays";
  const pc::Screen& s = t.machine.screen();
  // Each label is coloured with one blank on either side: " HARDCOPY ---> H " is 17 cells, columns
  // 10 to 26, then 3 plain cells, and MENU starts at column 30.
  EXPECT_TRUE(run_has_colours(s, 24, 10, 17, "1/3"));
  EXPECT_TRUE(run_has_colours(s, 24, 27, 3, "7/0"));
  EXPECT_TRUE(run_has_colours(s, 24, 30, 13, "6/3"));
  EXPECT_TRUE(run_has_colours(s, 24, 43, 3, "7/0"));
  EXPECT_TRUE(run_has_colours(s, 24, 46, 23, "0/3"));
  EXPECT_EQ(colours(s, 24, 69), "7/0");
  EXPECT_TRUE(s.cursor_visible());
}

TEST(RaruvListing, PrintedTable) {
  TestMachine t;
  kiro::ephemeris_tests::RaruvProgram p = computed(t);
  kiro::ephemeris_tests::print_sun_comparison(t.machine.printer(), p);
  const std::vector<std::string> lines = printed_lines(t.drive.printer().string());
  // Stops here on a wrong count, since the checks below index up to lines[11].
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[0], "      POSITIONS OF SUN");
  // The printer file is UTF-8, so rules and degree signs are Unicode characters here, not the
  // single code page bytes of the screen.
  EXPECT_EQ(lines[1], std::string(6, ' ') + repeat("\u2550", 70));
  // The printed heading leaves out the time, although time_text is set; its column spacing also
  // differs from the screen's.
  EXPECT_EQ(lines[2], "      EVENT DATE : 03/21/1990    DT : 57s");
  EXPECT_EQ(lines[3], std::string(6, ' ') + repeat("\u2500", 70));
  EXPECT_EQ(lines[4], "           PROGRAMM           LONG          LAT          Ra         De");
  EXPECT_EQ(lines[5], lines[3]);
  const std::regex row(
      "      (BRUK I/II\\(HOLSTEDT\\)|Q-79               |TEN HOL COMPENDIUM )   "
      "[ \\d]{2}\\d\u00b0\\d\\d'\\d\\d\"   [+-][ \\d]\\d\u00b0\\d\\d'\\d\\d\"   [ "
      "\\d]{2}\\d\u00b0\\d\\d'\\d\\d\"  "
      "[+-][ \\d]\\d\u00b0\\d\\d'\\d\\d\"");
  for (size_t i = 6; i < 9; ++i) EXPECT_TRUE(std::regex_match(lines[i], row)) << lines[i];
  // The three blank lines set one hardcopy apart from the next.
  for (size_t i = 9; i < 12; ++i) EXPECT_EQ(lines[i], "") << "line " << i;
}

TEST(RaruvMain, NewEventStartsOver) {
  // One script split by screen: first event, menu, second event, menu.
  TestMachine t(
      "MARS\n\n\n\nc"
      "m"
      "\n\n\n\nc"
      "E");
  kiro::ephemeris_tests::raruv_main(t.machine);
  const auto& frames = t.backend.frames();
  int entries = 0, tables = 0;
  for (const std::string& f : frames) {
    if (testing_support::frame_row(f, 4).find("E V E N T") != std::string::npos) ++entries;
    if (testing_support::frame_row(f, 1).find("POSITIONS OF SUN") != std::string::npos) ++tables;
  }
  // An entry may show many frames while keys are typed, so only a lower bound holds; the table is
  // shown once per event, hence exactly 2.
  EXPECT_GE(entries, 2);
  EXPECT_EQ(tables, 2);
  // The second entry starts from the default kind again.
  bool default_kind_after_restart = false;
  // Frames before the first table do not count: the first entry may show TEST too, before MARS is
  // typed over it.
  bool seen_table = false;
  for (const std::string& f : frames) {
    if (testing_support::frame_row(f, 1).find("POSITIONS OF SUN") != std::string::npos)
      seen_table = true;
    if (seen_table && testing_support::frame_row(f, 8) == "           Kind of Event : TEST") {
      default_kind_after_restart = true;
    }
  }
  EXPECT_TRUE(default_kind_after_restart);
  // No H was pressed, so nothing may reach the printer.
  EXPECT_TRUE(printed_lines(t.drive.printer().string()).empty());
}

TEST(RaruvScreens, PleaseWaitBox) {
  pc::Screen s;
  // Puts something in row 1 so that the blank row checked below proves the box clears the screen
  // first.
  s.print("old text");
  kiro::ephemeris_tests::please_wait_box(s);
  EXPECT_EQ(s.row_text(1), std::string(80, ' '));
  EXPECT_EQ(s.text_at(8, 34, 13), " PLEASE WAIT ");
  EXPECT_TRUE(run_has_colours(s, 8, 34, 13, "1/7"));
  // Column 47 is the first cell after the 13 of the text, so the box colours must not run past it.
  EXPECT_EQ(colours(s, 8, 47), "7/0");
  EXPECT_FALSE(s.cursor_visible());
}

}  // namespace

namespace {

// A rounding edge of row 1: the epoch set-up and method 3's terms held in double; in single
// precision row 1 moves by 0.002" and its declination reads a second less.
TEST(RaruvScreens, RowOneDeclinationAtARoundingEdge) {
  TestMachine t;
  kiro::ephemeris_tests::RaruvProgram p;
  p.event.date = "07/23/2123";
  p.event.time = "03h04m22s";
  p.delta_t = 49.6;
  kiro::ephemeris_tests::chart_epoch_nutation(p);
  kiro::ephemeris_tests::compute_sun_methods(p);
  kiro::ephemeris_tests::sun_comparison_table(t.machine.screen(), p);
  // Row 7 is method 1 and column 64 the start of its declination.
  EXPECT_EQ(t.machine.screen().text_at(7, 64, 10), "+20" + cp437(248) + "09'31\"");
}

}  // namespace
