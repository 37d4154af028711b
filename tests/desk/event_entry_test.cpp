/*
 * Types scripted keys into the entry of a date or time and into the whole event form, then
 * compares the returned text, the screen, the beeps and the files on drive D:. The cases build
 * their own DeskFixture from a key string, so no screen or drive carries over between them.
 * DigitEntry tests call the field routine directly with a DigitField and a DigitEntryForm;
 * EventEntry tests first fill the event record, then run event_entry over it. A script that runs
 * out while a field waits ends the routine with a failure, which several tests use to look at the
 * screen in the middle of an entry.
 */
#include "desk/event_entry.h"

#include <gtest/gtest.h>

#include "tests/desk/desk_fixture.h"

namespace kiro {
namespace {

using desk_testing::DeskFixture;
using desk_testing::failure_of;
using testing_support::frame_row;

// The range check comes after the last part is ended by Enter, and a refused entry puts the field
// back to waiting for a first key. With "02291900\n\n" the first Enter ends the year, 02/29/1900
// is refused, and the second Enter, now a first key, leaves with the old date.
TEST(DigitEntry, DatesAndTimesInAndOutOfRange) {
  struct Case {
    const char* what;
    const char* keys;  // a refused entry is followed by Enter, which leaves the field
    bool time;
    // Compared with the inverse of r.left: the refused cases here end by leaving the field, so a
    // case is either accepted or left.
    bool accepted;
    const char* text;  // the field's text afterwards
  };
  // These two are handed in as the field's text, and they are what the result must hold when the
  // field is left.
  const char* kToday = "12/27/2026";
  const char* kNoon = "12h00m00s";
  // The accepted text keeps the typed length of its last part: 010190 stays 01/01/90 with no
  // century added, and 09155 becomes 09h15m5s with no padded second.
  const Case cases[] = {
      {"leap year by 400", "02292000\n", false, true, "02/29/2000"},
      {"leap year by 4", "02291996\n", false, true, "02/29/1996"},
      {"1900 is no leap year", "02291900\n\n", false, false, kToday},
      {"1999 is no leap year", "02291999\n\n", false, false, kToday},
      {"February 30", "02301996\n\n", false, false, kToday},
      {"February 31", "02312000\n\n", false, false, kToday},
      {"April 31", "04311990\n\n", false, false, kToday},
      {"May 31", "05311990\n", false, true, "05/31/1990"},
      {"month 13", "13011990\n\n", false, false, kToday},
      {"month 0", "00101990\n\n", false, false, kToday},
      {"letters for the month refused as keyed", "ab01011990\n", false, true, "01/01/1990"},
      {"the year as typed", "010190\n", false, true, "01/01/90"},
      {"refused, then entered anew", "13011990\n01011990\n", false, true, "01/01/1990"},
      {"Enter first keeps the date", "\n", false, false, kToday},
      {"a blank first keeps the date", " ", false, false, kToday},
      {"last second of the day", "235959\n", true, true, "23h59m59s"},
      {"hour 24", "240000\n\n", true, false, kNoon},
      {"minute 60", "126000\n\n", true, false, kNoon},
      {"second 60", "120060\n\n", true, false, kNoon},
      {"seconds as typed", "09155\n", true, true, "09h15m5s"},
      {"Enter first keeps noon", "\n", true, false, kNoon},
  };
  for (const Case& c : cases) {
    DeskFixture f(c.keys);
    const DigitField field{c.time ? kTimeRow : kDateRow, kEntryColumn, c.time,
                           c.time ? kNoon : kToday};
    // The old text is put on the screen first because the cases that leave at once still compare
    // the screen with it.
    f.screen().locate(field.row, field.col);
    f.screen().print(field.text);
    DigitResult r = enter_date_time_digits(f.machine(), field);
    EXPECT_EQ(r.left, !c.accepted) << c.what;
    EXPECT_EQ(r.text, c.text) << c.what;
    // The field shows the text it holds.
    EXPECT_EQ(f.screen().text_at(field.row, field.col, static_cast<int>(r.text.size())), c.text)
        << c.what;
    // Colour 7 must be back even after a refusal, which had shown the text in the retry colours.
    EXPECT_EQ(f.screen().cell(field.row, field.col).foreground(), 7) << c.what;
  }
}

// Looks at the field while it waits again after a refusal, then at the entry that starts from a
// text already refused.
TEST(DigitEntry, RefusedTextShownInTheRetryColoursUnderTheFieldCursor) {
  struct Case {
    const char* what;
    DigitEntryForm form;
    int fg, bg;
  };
  // A default form shows a refusal in 11 on 0; the second case proves that the form's own pair
  // replaces both colours.
  const Case cases[] = {
      {"home colours", DigitEntryForm{}, 11, 0},
      {"a program's colours", DigitEntryForm{.retry_fg = 14, .retry_bg = 5}, 14, 5},
  };
  for (const Case& c : cases) {
    DeskFixture f("13011990\n");  // the keys end while the field waits again
    const DigitField field{kDateRow, kEntryColumn, false, "12/27/2026"};
    // The failure is the wanted way out: it stops the routine while it waits, so the checks below
    // see the refused date and not a finished field.
    EXPECT_EQ(failure_of([&] { enter_date_time_digits(f.machine(), field, c.form); }),
              "end of keyboard input");
    EXPECT_EQ(f.screen().text_at(kDateRow, kEntryColumn, 10), "13/01/1990") << c.what;
    // All ten cells of MM/DD/YYYY must carry the colours, the separators as well as the digits.
    for (int col = kEntryColumn; col < kEntryColumn + 10; ++col) {
      EXPECT_EQ(f.screen().cell(kDateRow, col).foreground(), c.fg) << c.what << col;
      EXPECT_EQ(f.screen().cell(kDateRow, col).background(), c.bg) << c.what << col;
    }
    // The retry colours belong to the shown text alone; the current print colour must be 7 again,
    // or whatever is printed next would take them over.
    EXPECT_EQ(f.screen().fg(), 7) << c.what;
    EXPECT_TRUE(f.screen().cursor_visible());
    EXPECT_EQ(f.screen().cursor_first_line(), kFieldCursorFirst);
    EXPECT_EQ(f.screen().cursor_last_line(), kFieldCursorLast);
    EXPECT_EQ(f.screen().row(), kDateRow);
  }

  // The second entry called with a refused text: shown first, then the field; left at once,
  // the field's own text comes back over it.
  DeskFixture f("\n");
  const DigitField field{kTimeRow, kEntryColumn, true, "12h00m00s"};
  DigitResult r = enter_date_time_digits_retry(f.machine(), field, "25h00m00s");
  EXPECT_TRUE(r.left);
  // The first frame is taken before the Enter is used up, so it still shows the refused 25h00m00s;
  // the 23 blanks put it at column 24.
  EXPECT_EQ(frame_row(f.t.backend.frames().front(), kTimeRow), std::string(23, ' ') + "25h00m00s");
  EXPECT_EQ(f.screen().text_at(kTimeRow, kEntryColumn, 9), "12h00m00s");
  EXPECT_EQ(f.screen().cell(kTimeRow, kEntryColumn).foreground(), 7);
}

// One script serves two fields in turn: the blank and the digits up to Enter fill the first, and
// the E left over is the first key of the second.
TEST(DigitEntry, FormLeftOnlyByE) {
  DeskFixture f(" 1011990\nE");
  const DigitEntryForm e_form{.leave_on_letter_e = true};
  DigitResult r = enter_date_time_digits(f.machine(), {6, 22, false, "MM/DD/YYYY"}, e_form);
  EXPECT_FALSE(r.left) << "a blank is a key of the field";
  EXPECT_EQ(r.text, " 1/01/1990");
  r = enter_date_time_digits(f.machine(), {8, 22, false, "MM/DD/YYYY"}, e_form);
  EXPECT_TRUE(r.left);
}

// Once the first digit is in, no key of these cases leaves the field: a wrong key beeps and the
// same position goes on waiting. In "09\n\n30\n" both Enters beep in the minutes, 30 fills them,
// and the last Enter ends empty seconds, giving 09h30ms.
TEST(DigitEntry, KeysAfterTheFirstAreDigits) {
  struct Case {
    const char* what;
    // A std::string, since a key script may hold a zero byte, at which a C string would end.
    std::string keys;
    bool e_form;
    bool time;
    const char* text;
    int beeps;
  };
  // An extended key is two bytes, the first of them zero, hence the explicit length. It must count
  // as one key: its case expects one beep, not two.
  const std::string kF1("\0;", 2);
  const Case cases[] = {
      {"Enter in the minutes is refused, Enter ends the seconds", "09\n\n30\n", false, true,
       "09h30ms", 2},
      {"a letter and a blank in the day", "12a 311990\n", false, false, "12/31/1990", 2},
      {"an extended key in the month", "1" + kF1 + "2311990\n", false, false, "12/31/1990", 1},
      {"Esc and Tab in the minutes", "10\x1b\t15\n", false, true, "10h15ms", 2},
      {"the E form takes no Enter in the hours", "1\n2\n3000\n", true, true, "12h30m00s", 2},
      {"the E form refuses a control key first", "\n\t0115\n", true, true, "01h15ms", 2},
  };
  for (const Case& c : cases) {
    DeskFixture f(c.keys);
    const DigitEntryForm form{.leave_on_letter_e = c.e_form};
    const DigitResult r = enter_date_time_digits(
        f.machine(), {kTimeRow, kEntryColumn, c.time, c.time ? "12h00m00s" : "12/27/2026"}, form);
    EXPECT_FALSE(r.left) << c.what;
    EXPECT_EQ(r.text, c.text) << c.what;
    EXPECT_EQ(f.t.backend.beeps(), c.beeps) << c.what;
    // An entry that ended too early could still return a plausible text; keys left over would give
    // it away.
    EXPECT_TRUE(f.t.backend.keys_exhausted()) << c.what;
  }
}

// The first key alone decides between leaving and typing. In the plain form the leaving keys tried
// here (Enter, Esc, minus) have codes below the digit 0, and the refused ones (colon, letters,
// tilde, \x84) codes above the digit 9. In the E form E or e leaves, a blank counts as a
// character, and Enter and Esc are refused with a beep.
TEST(DigitEntry, FirstKeyLeavesTheFieldIsItsFirstDigitOrIsRefused) {
  struct Case {
    const char* what;
    bool e_form;
    bool time;
    // Where a hex escape is followed by digits the literal is split in two, because the compiler
    // would read those digits as part of the escape.
    std::string keys;
    bool left;
    const char* text;
    int beeps;
  };
  const char* kToday = "12/27/2026";
  const char* kNoon = "12h00m00s";
  const Case cases[] = {
      {"a letter", false, false, "A06151990\n", false, "06/15/1990", 1},
      {"a colon", false, false, ":06151990\n", false, "06/15/1990", 1},
      {"a tilde", false, false, "~06151990\n", false, "06/15/1990", 1},
      {"a character above code 127", false, false,
       "\x84"
       "06151990\n",
       false, "06/15/1990", 1},
      {"a digit", false, false, "06151990\n", false, "06/15/1990", 0},
      {"Esc leaves", false, false, "\x1b", true, kToday, 0},
      {"a minus leaves", false, false, "-", true, kToday, 0},
      {"a letter in a time", false, true, "x103000\n", false, "10h30m00s", 1},
      {"a colon in a time", false, true, ":103000\n", false, "10h30m00s", 1},
      {"a tilde in a time", false, true, "~103000\n", false, "10h30m00s", 1},
      {"a digit in a time", false, true, "103000\n", false, "10h30m00s", 0},
      {"Enter leaves a time", false, true, "\n", true, kNoon, 0},
      {"the E form: a letter", true, false, "A06151990\n", false, "06/15/1990", 1},
      {"the E form: a colon", true, false, ":06151990\n", false, "06/15/1990", 1},
      {"the E form: a blank is the first character", true, false, " 6151990\n", false, " 6/15/1990",
       0},
      {"the E form: Esc refused", true, false,
       "\x1b"
       "06151990\n",
       false, "06/15/1990", 1},
      {"the E form: E leaves", true, false, "E", true, kToday, 0},
      {"the E form: a tilde in a time", true, true, "~103000\n", false, "10h30m00s", 1},
      {"the E form: Enter in a time refused", true, true, "\n103000\n", false, "10h30m00s", 1},
      {"the E form: e leaves a time", true, true, "e", true, kNoon, 0},
  };
  for (const Case& c : cases) {
    DeskFixture f(c.keys);
    const DigitEntryForm form{.leave_on_letter_e = c.e_form};
    const DigitField field{c.time ? kTimeRow : kDateRow, kEntryColumn, c.time,
                           c.time ? kNoon : kToday};
    f.screen().locate(field.row, field.col);
    f.screen().print(field.text);
    const DigitResult r = enter_date_time_digits(f.machine(), field, form);
    EXPECT_EQ(r.left, c.left) << c.what;
    EXPECT_EQ(r.text, c.text) << c.what;
    EXPECT_EQ(f.t.backend.beeps(), c.beeps) << c.what;
    EXPECT_TRUE(f.t.backend.keys_exhausted()) << c.what;
    // Ten columns are compared for a time too, though its text has nine: the padding demands a
    // blank behind it.
    EXPECT_EQ(f.screen().text_at(field.row, field.col, 10),
              (c.text + std::string(10, ' ')).substr(0, 10))
        << c.what;
  }
}

// The last part takes letters, a minus and blanks as typed without a beep; it is the finished date
// that is refused when its year holds no number. The field then waits again and takes 06151990.
TEST(DigitEntry, ADateWithoutANumberForTheYearIsRefused) {
  struct Case {
    const char* what;
    DigitEntryForm form;
    std::string year;
  };
  const Case cases[] = {
      {"Enter after the day", DigitEntryForm{}, ""},
      {"letters", DigitEntryForm{}, "abc"},
      {"a minus alone", DigitEntryForm{}, "-"},
      {"blanks", DigitEntryForm{}, "   "},
      {"a program's colours", DigitEntryForm{.retry_fg = 14, .retry_bg = 5}, ""},
      {"the E form", DigitEntryForm{.leave_on_letter_e = true}, ""},
      {"the E form, letters", DigitEntryForm{.leave_on_letter_e = true}, "xy"},
  };
  for (const Case& c : cases) {
    // For the year "abc" the script is 0615abc, Enter, then the good date 06151990 and Enter.
    DeskFixture f("0615" + c.year + "\n06151990\n");
    const DigitField field{kDateRow, kEntryColumn, false, "12/27/2026"};
    const DigitResult r = enter_date_time_digits(f.machine(), field, c.form);
    EXPECT_FALSE(r.left) << c.what;
    EXPECT_EQ(r.text, "06/15/1990") << c.what;
    EXPECT_EQ(f.t.backend.beeps(), 0) << c.what << ": a refusal makes no sound";
    // The refused date stood in the field in the retry colours while the entry waited again.
    bool shown = false;
    // The refused date is gone by the time the routine returns, so it is looked for among the
    // frames recorded on the way; one matching frame is enough.
    for (const std::string& frame : f.t.backend.frames()) {
      shown = shown || frame_row(frame, kDateRow) ==
                           std::string(23, ' ') + "06/15/" + testing_support::trimmed(c.year);
    }
    EXPECT_TRUE(shown) << c.what;
  }
  // A year of 0 has its digit.
  DeskFixture f("01010\n");
  // The digit counts, not the value: a check for a year other than zero would turn this entry
  // down.
  EXPECT_EQ(enter_date_time_digits(f.machine(), {kDateRow, kEntryColumn, false, "12/27/2026"}).text,
            "01/01/0");
}

TEST(DigitEntry, TheOldTextGoesAtTheFirstKey) {
  // The keys run out while the field waits for its next key: the frame then shows the field
  // while typing.
  struct Case {
    // Names the case in a failing check.
    const char* what;
    DigitEntryForm form;
    bool time;
    const char* old_text;
    std::string keys;
    // A key shows at once with the separators of the field around it, so "0" alone gives "0 /  /"
    // and the rest of the old text must be gone.
    const char* shown;  // the row from the field's column on
  };
  // The parts are not checked while typing: 10905 shows as 10h90m5 although 90 is no minute. The
  // long year of 13/15/199000 and the old text "12/27/2026 and more" reach beyond the usual width,
  // and the first new key must clear them to their end.
  const Case cases[] = {
      {"a date at its first key", {}, false, "12/27/2026", "0", "0 /  /"},
      {"a time at its first key", {}, true, "12h00m00s", "1", "1 h  m"},
      {"a time with a short rest", {}, true, "12h00m00s", "10905", "10h90m5"},
      {"a refused date's long year", {}, false, "12/27/2026", "1315199000\n0", "0 /  /"},
      {"the E form's template", {.leave_on_letter_e = true}, false, "MM/DD/YYYY", " ", "  /  /"},
      {"a long old text", {}, false, "12/27/2026 and more", "1", "1 /  /"},
  };
  for (const Case& c : cases) {
    DeskFixture f(c.keys);
    const DigitField field{kTimeRow, kEntryColumn, c.time, c.old_text};
    f.screen().locate(field.row, field.col);
    f.screen().print(c.old_text);
    EXPECT_EQ(failure_of([&] { enter_date_time_digits(f.machine(), field, c.form); }),
              "end of keyboard input")
        << c.what;
    // The last frame is the one drawn while waiting for the key that never comes; the comparison
    // covers the whole row, so remains of the old text anywhere behind the field would fail it.
    EXPECT_EQ(frame_row(f.t.backend.frames().back(), kTimeRow),
              std::string(kEntryColumn - 1, ' ') + c.shown)
        << c.what;
  }
}

TEST(EventEntry, AFieldTypedOverLosesItsOldTextAtTheFirstKey) {
  // The keys run out after the first key of a field: the last frame shows it while typing.
  struct Case {
    const char* what;
    std::string keys;
    int row;
    const char* shown;
  };
  // The first Enter ends "Wedding", the next six keep place, date, time, longitude, latitude and
  // DELTA T, and R at the closing box starts over at the kind.
  const std::string to_kind_again = "Wedding\n\n\n\n\n\n\nR";
  // An Enter keeps a field and goes on to the next, so the number of leading Enters picks the
  // field under test: four of them pass kind, place, date and time and reach the longitude.
  const Case cases[] = {
      {"the kind typed again", to_kind_again + "J", 8, "           Kind of Event : J"},
      {"the place", "\nG", 10, "           PLACE       G"},
      {"the date", "\n\n0", 11, "           DATE        0 /  /"},
      {"the time", "\n\n\n1", 12, "           TIME (GMT)  1 h  m"},
      {"the longitude", "\n\n\n\n5", 13, "           LONG        5"},
      {"the latitude", "\n\n\n\n\n4", 14, "           LAT         4"},
      {"DELTA T", "\n\n\n\n\n\n6", 15, "           DELTA T     6"},
  };
  for (const Case& c : cases) {
    DeskFixture f(c.keys);
    // The seven texts are in the order of the lines of EVENT.SEQ: kind, place, date, time,
    // longitude, latitude, DELTA T.
    set_event_texts(f.state.chart.record(kChartEvent),
                    {"Birth", "Vienna", "05/17/1950", "14h30m00s", " -16.2200", " 48.1200", " 29"});
    EXPECT_EQ(failure_of([&] { event_entry(f.machine(), f.state); }), "end of keyboard input")
        << c.what;
    EXPECT_EQ(frame_row(f.t.backend.frames().back(), c.row), c.shown) << c.what;
  }
}

TEST(EventEntry, NoControlCharacterReachesTheEventFile) {
  // Kind, place kept, date kept, then 0 9 Enter Enter 3 0 Enter at the time.
  DeskFixture f(std::string("Job\n") + "\n" + "\n" + "09\n\n30\n" + "\n\n\n" + "C");
  set_event_texts(f.state.chart.record(kChartEvent),
                  {"Birth", "Vienna", "05/17/1950", "14h30m00s", " -16.2200", " 48.1200", " 29"});
  event_entry(f.machine(), f.state);
  // The time is written with its empty seconds, and neither refused Enter got into it, which would
  // have split the line in two. The date is the default of the day, not the record's 05/17/1950.
  EXPECT_EQ(f.t.drive.read("EVENT.SEQ"),
            "Job\r\nVienna\r\n12/27/2026\r\n09h30ms\r\n -16.2200\r\n 48.1200\r\n 29\r\n");
  EXPECT_EQ(f.screen().text_at(kTimeRow, kEntryColumn, 7), "09h30ms");
  EXPECT_EQ(f.t.backend.beeps(), 2);
}

// A refused number beeps once and the same field waits for another; the file must then differ from
// the kept texts in that one line.
TEST(EventEntry, LongitudeLatitudeAndDeltaTTakeOnlyANumber) {
  // A number with an unfinished exponent, no number, one too large for a double, a word that C
  // parsers read as a value, and a number with letters behind it.
  const char* refused[] = {"9.5924E", "abc", "1e400", "nan", "12abc"};
  // Each of the three fields, its line in the event file, and a number it then takes.
  const struct {
    // Index of the field's line in the file, counted from 0; less 4 it is also the index into
    // answers.
    size_t line;
    const char* number;
  } fields[] = {{4, "9.5924"}, {5, "-47.3"}, {6, "+70."}};
  const std::vector<std::string> kept = {"Job",       "Vienna",   "12/27/2026", "12h00m00s",
                                         " -16.2200", " 48.1200", " 29"};
  for (const auto& field : fields) {
    for (const char* text : refused) {
      std::string answers[3] = {"\n", "\n", "\n"};
      answers[field.line - 4] = std::string(text) + "\n" + field.number + "\n";
      DeskFixture f("Job\n\n\n\n" + answers[0] + answers[1] + answers[2] + "C");
      set_event_texts(
          f.state.chart.record(kChartEvent),
          {"Birth", "Vienna", "05/17/1950", "14h30m00s", " -16.2200", " 48.1200", " 29"});
      event_entry(f.machine(), f.state);
      EXPECT_EQ(f.t.backend.beeps(), 1) << text << ": refused once";
      std::vector<std::string> expected = kept;
      // The number is stored as typed: "+70." keeps its sign and its bare point.
      expected[field.line] = field.number;
      EXPECT_EQ(testing_support::lines_of(f.t.drive.read("EVENT.SEQ")), expected) << text;
    }
  }
}

// Runs the form twice: the first pass ends with R, the second with C, and what is written mixes
// texts typed in both passes with kept ones.
TEST(EventEntry, RepeatReentersEveryFieldAndContinueWritesTheFile) {
  const std::string pass1 =
      std::string("Wedding\n") + "Graz, Styria\nGraz\n" + "\n" + "\n" + "\n\n\n" + "x" + "R";
  // A comma is allowed in the kind, though the place refuses one. The plain Enters keep Graz from
  // the first pass and the latitude of the record.
  const std::string pass2 = std::string("Wedding, church\n") + "\n" + "06151990\n" + "103000\n" +
                            " -15.2600 \n" + "\n" + "57\n" + "C";
  DeskFixture f(pass1 + pass2);
  set_event_texts(f.state.chart.record(kChartEvent),
                  {"Birth", "Vienna", "05/17/1950", "14h30m00s", " -16.2200", " 48.1200", " 29"});
  // The drawing file and the flag are set beforehand so that their removal by the confirmed event
  // can be seen.
  f.t.drive.write("HAUS0.IPH", "x\r\n");
  f.state.menu.base_exported = 1;
  event_entry(f.machine(), f.state);

  // The typed longitude lost its blanks on both sides, while the kept latitude still has its
  // leading one.
  EXPECT_EQ(f.t.drive.read("EVENT.SEQ"),
            "Wedding, church\r\nGraz\r\n06/15/1990\r\n10h30m00s\r\n-15.2600\r\n 48.1200\r\n57\r\n");
  EXPECT_EQ(read_event_record(f.machine().files()).kind, "Wedding, church");
  EXPECT_EQ(f.t.drive.read("COKE.SEQ"), " 11\r\n");
  EXPECT_FALSE(f.t.drive.exists("HAUS0.IPH"));
  EXPECT_EQ(f.state.menu.base_exported, 0);
  EXPECT_EQ(f.state.chart.K, kChartEvent);
  // The x at the closing box is passed over without a sound, or the count would be two.
  EXPECT_EQ(f.t.backend.beeps(), 1) << "the place with a comma was refused";

  // The screen as it opened: the title box, the defaults of today and noon, the last event.
  const std::string first = f.t.backend.frames().front();
  EXPECT_EQ(frame_row(first, 4), "           ║         E V E N T          ║");
  EXPECT_EQ(frame_row(first, 8), "           Kind of Event :");
  std::string rule;
  // Appended piece by piece because the line character takes several bytes in UTF-8, which
  // std::string(30, c) cannot repeat.
  for (int i = 0; i < 30; ++i) rule += "═";
  EXPECT_EQ(frame_row(first, 9), "           " + rule);
  EXPECT_EQ(frame_row(first, 10), "           PLACE       Vienna");
  EXPECT_EQ(frame_row(first, 11), "           DATE        12/27/2026");
  EXPECT_EQ(frame_row(first, 12), "           TIME (GMT)  12h00m00s");
  EXPECT_EQ(frame_row(first, 13), "           LONG         -16.2200");
  EXPECT_EQ(frame_row(first, 15), "           DELTA T      29");
  // The blue ground starts one column before the left border at column 12 and runs to the right
  // border at column 41.
  for (int col = 11; col <= 41; ++col) EXPECT_EQ(f.screen().cell(4, col).background(), 1) << col;

  // R re-entered the fields over the screen as it stood: the box is still there.
  EXPECT_EQ(f.screen().text_at(19, 11, 36), " \xba  Repeat DATA Input ........ R  \xba ");
  // text_at gives the one-byte screen codes, so the border is \xba here and not the ║ seen in the
  // frames.
  EXPECT_EQ(f.screen().text_at(20, 11, 36), " \xba  Continue of programm ..... C  \xba ");
  EXPECT_EQ(f.screen().cell(19, 14).foreground(), 14);
  EXPECT_EQ(f.screen().cell(19, 14).background(), 4);
  EXPECT_EQ(f.screen().text_at(8, 28, 15), "Wedding, church");
  EXPECT_FALSE(f.screen().cursor_visible());
}

TEST(EventEntry, FieldsTypedOverShowExactlyWhatTheyHold) {
  // Pass 1 a long kind; pass 2 a shorter kind, a shorter place, a date and a time with short
  // rests, a DELTA T of blanks (kept).
  const std::string pass1 = "A very long kind\n\n\n\n\n\n\nR";
  // The date and time end after one digit of their last part, and longitude and latitude are kept.
  // The keys run out at the closing box, when all fields are drawn.
  const std::string pass2 = "Wed\nG\n06151\n10305\n\n\n   \n";
  DeskFixture f(pass1 + pass2);
  set_event_texts(f.state.chart.record(kChartEvent),
                  {"Birth", "Vienna", "05/17/1950", "14h30m00s", " -16.2200", " 48.1200", " 29"});
  EXPECT_THROW(event_entry(f.machine(), f.state), pc::Failure) << "the keys run out";
  // Sixteen columns, the length of "A very long kind", so any letter of it left behind "Wed" shows
  // up.
  EXPECT_EQ(f.screen().text_at(8, 28, 16), "Wed             ");
  EXPECT_EQ(f.screen().text_at(10, 24, 8), "G       ");
  EXPECT_EQ(f.screen().text_at(11, 24, 12), "06/15/1     ");
  EXPECT_EQ(f.screen().text_at(12, 24, 12), "10h30m5s    ");
  // Three blanks count as no answer: the old value stays and is drawn again.
  EXPECT_EQ(f.screen().text_at(15, 24, 6), " 29   ");
}

TEST(DigitEntry, ARestRunningIntoTheNextRowIsShownWithinTheField) {
  DeskFixture f("061" + std::string(60, '9') + "\n");
  const DigitResult r = enter_date_time_digits(f.machine(), {11, 24, false, "05/17/1950"});
  // The script gives 06 for the month, 1 and the first 9 for the day, and the other 59 nines for
  // the year; the result keeps all of them.
  EXPECT_EQ(r.text, "06/19/" + std::string(59, '9'));
  // Columns 24 to 80 hold 57 characters, so the row can show that much of the 65 in the result.
  EXPECT_EQ(f.screen().text_at(11, 24, 57), r.text.substr(0, 57));
}

// Checks when the hooks of a form run: on_box_drawn before the defaults replace the record's date,
// before_write after the fields but ahead of the file, after_write once the file can be read.
TEST(EventEntry, ProgramFormsKeepTheFilesAndAddTheirSteps) {
  DeskFixture f("\n\n\n\n\n\n\nC");
  set_event_texts(f.state.chart.record(kChartEvent),
                  {"Birth", "Vienna", "05/17/1950", "14h30m00s", " -16.2200", " 48.1200", " 29"});
  f.t.drive.write("HAUS0.IPH", "x\r\n");
  std::string date_at_box, written_at_end;
  EventEntryForm form;
  form.reset_drawing_files = false;
  form.on_box_drawn = [&](DeskState& s) { date_at_box = s.chart.record(kChartEvent).date; };
  // What this hook puts into the record must reach the file in place of the texts the Enters kept.
  form.before_write = [](DeskState& s) {
    ChartRecord& e = s.chart.record(kChartEvent);
    e.long_text = " -6.3849";
    e.lat_text = " 49.4514";
    e.delta_t_text = " 59";
  };
  form.after_write = [&](DeskState&) { written_at_end = f.t.drive.read("EVENT.SEQ"); };
  event_entry(f.machine(), f.state, form);
  EXPECT_EQ(date_at_box, "05/17/1950") << "before the defaults are filled in";
  // With reset_drawing_files off the drawing file survives and no COKE.SEQ is made.
  EXPECT_TRUE(f.t.drive.exists("HAUS0.IPH"));
  EXPECT_FALSE(f.t.drive.exists("COKE.SEQ"));
  EXPECT_EQ(written_at_end,
            "Birth\r\nVienna\r\n12/27/2026\r\n12h00m00s\r\n -6.3849\r\n 49.4514\r\n 59\r\n");
}

}  // namespace
}  // namespace kiro
