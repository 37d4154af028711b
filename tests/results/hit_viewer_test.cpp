/*
 * Tests the screen list of hits: scrolling by keys, its key bar, the ways to leave it, the note of
 * a full list, and the search for a point by name. Keys are given to a TestMachine in advance, the
 * viewer or the search runs until it has used them, and the tests then read the screen that is
 * left, the beeps or the printer file. The lists are built so that their sorted order is the
 * reverse of the entry order, except in the scrolling search, so a display that ignored the order
 * column would show the wrong lines.
 */
#include "results/hit_viewer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/failure.h"
#include "tests/support/test_support.h"

namespace kiro::results {
namespace {

using testing_support::TestMachine;

// An extended key is two characters, a zero and a code. The length has to be given because a
// string made from a plain literal would end at the zero and be empty.
const std::string kHome("\0G", 2), kUp("\0H", 2), kPgUp("\0I", 2), kEnd("\0O", 2), kDown("\0P", 2),
    kPgDn("\0Q", 2);

std::string times(const std::string& key, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += key;
  return s;
}

std::string entry(int k) {
  // The number is padded to two digits, so the text has 8 characters for k up to 99. With three
  // digits 2 - s.size() would wrap round to a huge length.
  std::string s = std::to_string(k);
  return "entry " + std::string(2 - s.size(), '0') + s;
}

// n hits recorded in the reverse of their sorted order, so that a window that shows
// "entry k" on its k-th line follows the order column.
HitList sorted_hits(int n) {
  HitList hits;
  for (int k = 1; k <= n; ++k) {
    record_aspect_hit(hits, 0);
    hits.at(k).line = entry(n + 1 - k);
  }
  for (int k = 1; k <= n; ++k) hits.at(k).order = static_cast<short>(n + 1 - k);
  return hits;
}

HitListView view_to_main_menu() {
  return HitListView{.base_row = 8, .bar = {}, .escape = EscapeAction::MainMenu};
}

TEST(HitListViewer, WindowAfterTheKeys) {
  struct Case {
    const char* what;
    int n;
    std::string keys;
    int first;  // the entry on window line 1
    int beeps;
  };
  // The window has 15 lines and first is the number of entries scrolled away plus 1. End on 40
  // entries scrolls 40 - 15 = 25 away and shows 26 to 40. PgDn adds 13, so three of them scroll 39
  // away and leave only entry 40. Down and PgDn may pass the last full window, but a move above
  // the top stops at entry 1 and beeps.
  const Case cases[] = {
      {"10 entries printed whole", 10, "", 1, 0},
      {"Up at once beeps and redraws the same window", 10, kUp, 1, 1},
      {"End on 10 entries beeps and shows 1 to 10", 10, kEnd, 1, 1},
      {"Home on 10 entries", 10, kHome, 1, 0},
      {"End on 40 entries shows 26 to 40", 40, kEnd, 26, 0},
      {"Home after End", 40, kEnd + kHome, 1, 0},
      {"Up from the end", 40, kEnd + kUp, 25, 0},
      {"PgDn moves 13 entries", 40, kPgDn, 14, 0},
      {"PgDn then PgUp", 40, kPgDn + kPgUp, 1, 0},
      {"PgUp from top 5 beeps and returns to top 0", 40, times(kDown, 5) + kPgUp, 1, 1},
      {"Down on 20 entries from top 5 shows 7 to 20 and a blank row", 20, times(kDown, 6), 7, 0},
      {"PgDn on 20 entries: 14 to 20, the rest blank", 20, kPgDn, 14, 0},
      {"End on 20 entries", 20, kEnd, 6, 0},
      {"Down past the end shows blank rows, without a beep", 40, times(kDown, 30), 31, 0},
      {"three PgDn on 40 entries", 40, times(kPgDn, 3), 40, 0},
      {"ordinary keys are ignored", 20, "x ", 1, 0},
      {"other extended keys are ignored", 40, std::string("\0K\0M", 4), 1, 0},
  };
  for (const Case& c : cases) {
    TestMachine t(c.keys + "\n");
    HitList hits = sorted_hits(c.n);
    const ListExit exit = show_hit_list(t.machine, hits, c.n, view_to_main_menu());
    EXPECT_EQ(exit, ListExit::Returned) << c.what;
    EXPECT_EQ(hits.leave_code, kLeftByReturn) << c.what;
    EXPECT_EQ(t.backend.beeps(), c.beeps) << c.what;
    const pc::Screen& s = t.machine.screen();
    for (int r = 1; r <= kWindowLines; ++r) {
      const int idx = c.first + r - 1;
      // Rows past the last entry must be blank, which also shows that text from the window before
      // was wiped.
      const std::string expected = idx <= c.n ? entry(idx) : std::string(8, ' ');
      EXPECT_EQ(s.text_at(8 + r, 7, 8), expected) << c.what << ", window line " << r;
    }
  }
}

TEST(HitListViewer, KeyBarOfKiro1) {
  TestMachine t("\n");
  HitList hits = sorted_hits(3);
  show_hit_list(t.machine, hits, 3, view_to_main_menu());
  const pc::Screen& s = t.machine.screen();
  EXPECT_EQ(s.text_at(24, 2, 59),
            " SCROLL SCREEN --\x1a [\x19] or [\x18] , PgDn or PgUp , End or Home ");
  EXPECT_EQ(s.cell(24, 2).attr, pc::make_attr(14, 1));
  EXPECT_EQ(s.text_at(24, 63, 17), " Cont.--\x1a RETURN ");
  EXPECT_EQ(s.cell(24, 63).attr, pc::make_attr(14, 6));
  // The bar starts in column 2, so column 1 keeps the ordinary colours, and the viewer returns
  // with 7 on 0 set again.
  EXPECT_EQ(s.cell(24, 1).attr, pc::make_attr(7, 0));
  EXPECT_EQ(s.fg(), 7);
  EXPECT_EQ(s.bg(), 0);
}

TEST(HitListViewer, EscapeByTheProgramsForm) {
  {
    // KIRO_1: Esc leaves the list for the main menu; no further key is read.
    TestMachine t("\x1b");
    HitList hits = sorted_hits(20);
    EXPECT_EQ(show_hit_list(t.machine, hits, 20, view_to_main_menu()), ListExit::MainMenu);
  }
  {
    // The form of the later programs: another bar, the cursor waiting in the corner, and Esc
    // ending the program in 7 on 0.
    TestMachine t(kDown + "\x1b");
    HitList hits = sorted_hits(20);
    const HitListView view{.base_row = 7,
                           .bar = {.row = 25,
                                   .help_column = 2,
                                   .help_fg = 0,
                                   .help_bg = 3,
                                   .continue_column = 63,
                                   .continue_fg = 6,
                                   .continue_bg = 3,
                                   .continue_text = " Cont.--\x1a RETURN ",
                                   .wait_row = 25,
                                   .wait_column = 80},
                           .escape = EscapeAction::EndProgram};
    EXPECT_THROW(show_hit_list(t.machine, hits, 20, view), pc::ProgramEnd);
    const pc::Screen& s = t.machine.screen();
    EXPECT_EQ(s.cell(25, 2).attr, pc::make_attr(0, 3));
    EXPECT_EQ(s.cell(25, 63).attr, pc::make_attr(6, 3));
    EXPECT_EQ(s.text_at(8, 7, 8), entry(2)) << "the window starts on row 8";
    EXPECT_EQ(s.row(), 25);
    EXPECT_EQ(s.col(), 80);
    EXPECT_EQ(s.fg(), 7);
    EXPECT_EQ(s.bg(), 0);
  }
}

TEST(HitListViewer, NoteOfAFullListOnScreenAndPaper) {
  struct Case {
    const char* what;
    HitListView view;
    int found;
    int note_row;  // 0: no note
  };
  // The note goes on the row after the 15 window lines: 8 + 15 + 1 = 24, or 23 when base_row is 7.
  // When the bar already stands on row 24, the note moves to 25. It appears only if found is
  // larger than the number listed.
  const Case cases[] = {
      {"below the limit nothing is added", view_to_main_menu(), 20, 0},
      {"bar under the window: the note on the row after it", view_to_main_menu(), 57, 25},
      {"bar on row 25: the note under the window", {.base_row = 8, .bar = {.row = 25}}, 57, 24},
      {"window from row 8", {.base_row = 7, .bar = {}}, 57, 23},
  };
  const std::string note = "LIST FULL: 57 HITS FOUND, 20 LISTED";
  for (const Case& c : cases) {
    TestMachine t("\n");
    HitList hits = sorted_hits(20);
    hits.found = c.found;
    show_hit_list(t.machine, hits, 20, c.view);
    const pc::Screen& s = t.machine.screen();
    // All 25 rows are compared, so a note in a second place fails as well as a missing one.
    for (int row = 1; row <= 25; ++row) {
      const std::string shown = s.text_at(row, 7, static_cast<int>(note.size()));
      EXPECT_EQ(shown == note, row == c.note_row) << c.what << ", row " << row;
    }
    print_hit_lines(t.machine.printer(), hits, 20, 7);
    // The listing is ended before the printer's file is read back. The paper holds 20 lines, or 21
    // with the note, and printing from column 7 leaves six blanks in front.
    t.machine.printer().end_listing();
    const std::vector<std::string> paper =
        testing_support::lines_of(testing_support::read_file(t.drive.printer()));
    ASSERT_EQ(paper.size(), c.note_row ? 21u : 20u) << c.what;
    EXPECT_EQ(paper[19], std::string(6, ' ') + entry(20)) << c.what;
    if (c.note_row) {
      EXPECT_EQ(paper[20], std::string(6, ' ') + note) << c.what;
    }
  }
}

// Hits whose names the point search matches, listed in the sorted order 6, 5, ..., 1.
HitList named_hits() {
  struct Named {
    const char* mover;
    const char* fixed;
  };
  const Named named[] = {{"SUN", "MON"}, {"NEP", "SUN"}, {" 2 ", "NOD"},
                         {"11 ", " 2 "}, {"NOD", "NEP"}, {"SUN", "11 "}};
  HitList hits;
  for (const Named& h : named) {
    record_aspect_hit(hits, 0);
    AspectHit& a = hits.at(hits.counter);
    a.mover = h.mover;
    a.fixed = h.fixed;
    a.line = "line " + std::to_string(hits.counter) + " " + h.mover + "/" + h.fixed;
  }
  for (int k = 1; k <= 6; ++k) hits.at(k).order = static_cast<short>(7 - k);
  return hits;
}

TEST(PointSearch, KeysAndTheListedHits) {
  struct Case {
    const char* typed;
    const char* key;         // every code above 90 lowered by 32
    std::vector<int> lines;  // moving-point hits first, then chart-point hits
  };
  // The key is the first two characters typed, and a single one gets a blank in front, so "2"
  // finds " 2 " and not "11 ". '[' is code 91 and becomes 59, ';'. For "SU" the sorted order 6 to
  // 1 gives the moving points 6 and 1 first, then 2, where the Sun is the chart point. An empty
  // key matches nothing.
  const Case cases[] = {
      {"su", "SU", {6, 1, 2}}, {"SUN", "SU", {6, 1, 2}}, {"2", " 2", {3, 4}}, {"11", "11", {4, 6}},
      {"ne", "NE", {2, 5}},    {"no", "NO", {5, 3}},     {"zz", "ZZ", {}},    {"", "", {}},
      {"Z[", "Z;", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(point_search_key(c.typed), c.key) << c.typed;
    TestMachine t(std::string(c.typed) + "\n");
    const HitList hits = named_hits();
    int headers = 0;
    pc::Screen& s = t.machine.screen();
    const PointSearch search{.draw_header =
                                 [&] {
                                   ++headers;
                                   s.clear();
                                   s.locate(2, 7);
                                   s.print("HEADER");
                                 },
                             .first_row = 9};
    search_hits_by_point(t.machine, hits, 6, search);
    EXPECT_EQ(headers, 1) << c.typed;
    EXPECT_EQ(s.text_at(2, 7, 6), "HEADER") << c.typed;
    for (size_t i = 0; i < c.lines.size(); ++i) {
      EXPECT_EQ(s.text_at(9 + static_cast<int>(i), 7, 6), "line " + std::to_string(c.lines[i]))
          << "typed \"" << c.typed << "\", result " << i;
    }
    // The row after the last result is blank over its full width, so no further match was listed;
    // without any match this is row 9 itself.
    EXPECT_EQ(s.text_at(9 + static_cast<int>(c.lines.size()), 1, 80), std::string(80, ' '))
        << c.typed;
  }
}

TEST(PointSearch, AsksInABoxAndListsEveryMatchScrolling) {
  // 40 hits of the Sun: all are listed, more than the screen holds.
  TestMachine t("su\n");
  HitList hits;
  for (int k = 1; k <= 40; ++k) {
    record_aspect_hit(hits, 0);
    hits.at(k).mover = "SUN";
    hits.at(k).fixed = "MON";
    hits.at(k).line = entry(k);
  }
  pc::Screen& s = t.machine.screen();
  search_hits_by_point(t.machine, hits, 40, {.draw_header = [&] { s.clear(); }, .first_row = 9});
  // The box is gone from the final screen, so it is looked for in the first recorded frame, which
  // must exist before front() is called.
  ASSERT_FALSE(t.backend.frames().empty());
  const std::string& asking = t.backend.frames().front();
  EXPECT_EQ(
      testing_support::frame_row(asking, 22), std::string(14, ' ') + "╔" + [] {
        // The line character takes several bytes in UTF-8, so it is appended as a string 49 times;
        // the count-and-character constructor of std::string takes only one byte.
        std::string r;
        for (int i = 0; i < 49; ++i) r += "═";
        return r;
      }() + "╗");
  EXPECT_EQ(testing_support::frame_row(asking, 23),
            std::string(14, ' ') + "║  What kind of direction do you want ---->       ║");
  // After the last line the screen has scrolled: entry 40 on row 24, row 25 empty.
  EXPECT_EQ(s.text_at(24, 7, 8), entry(40));
  // From row 9 the 40 lines would end on row 48. The screen scrolled 24 rows, which puts entry 40
  // on row 24 and entry 40 - 23 = 17 on row 1.
  EXPECT_EQ(s.text_at(1, 7, 8), entry(17));
  EXPECT_EQ(s.text_at(25, 1, 80), std::string(80, ' '));
}

}  // namespace
}  // namespace kiro::results
