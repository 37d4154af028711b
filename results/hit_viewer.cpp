/*
 * Shows a sorted hit list through a movable window, prints it on paper and searches it by point
 * name. The window's whole state is hits.top, the number of entries above it: a key changes top,
 * and the rows are then redrawn from it. Moves toward the start redraw from the bottom row up and
 * are limited at 0, while moves toward the end redraw from the top row down. Entries are reached
 * through their order field, so the list must be sorted before it is shown, printed or searched.
 */
#include "results/hit_viewer.h"

#include <vector>

#include "engine/angles.h"
#include "platform/keys.h"

namespace kiro::results {
namespace {

constexpr int kLineColumn = 7;
constexpr int kBlankLine = 70;

const std::string kScrollHelp = std::string(" SCROLL SCREEN --") + '\x1a' + " [" + '\x19' +
                                "] or [" + '\x18' + "] , PgDn or PgUp , End or Home ";

constexpr int kBoxColumn = 15;
constexpr int kBoxRow = 22;
constexpr int kBoxWidth = 49;
constexpr int kAnswerColumn = 58;

void draw_scroll_bar(pc::Screen& screen, const ScrollBar& bar) {
  screen.locate(bar.row, bar.help_column);
  screen.cursor_on(true);
  screen.color(bar.help_fg, bar.help_bg);
  screen.print(kScrollHelp);
  screen.color(7, 0);
  screen.locate(bar.row, bar.continue_column);
  screen.color(bar.continue_fg, bar.continue_bg);
  screen.print(bar.continue_text);
  screen.color(7, 0);
}

// Top below 0 is brought back with a beep; then the window from its last line up.
void redraw_upward(pc::Machine& machine, HitList& hits, int n, int base_row) {
  // This also catches End on a list shorter than the window: 10 hits give top = 10 - 15 = -5,
  // which becomes 0 with a beep.
  if (hits.top < 0) {
    hits.top = 0;
    machine.beep();
  }
  for (int r = kWindowLines; r >= 1; --r)
    show_hit_list_line(machine.screen(), hits, n, r, base_row);
}

// From the first line down, stopping after the first blank line past the end of the list.
void redraw_downward(pc::Screen& screen, const HitList& hits, int n, int base_row) {
  for (int r = 1; r <= kWindowLines; ++r) {
    show_hit_list_line(screen, hits, n, r, base_row);
    // One blank row is enough after a move by one line, since the rows below it are blank already.
    // With 20 hits and top = 6, row 15 asks for entry 21 and is blanked.
    if (hits.top + r > n) break;
  }
}

// The unsigned code keeps characters above 127 from comparing as negative. The test looks at the
// code alone, not at whether it is a letter: m, 109, becomes M, 77.
unsigned char upper_code(char c) {
  auto code = static_cast<unsigned char>(c);
  return code > 90 ? static_cast<unsigned char>(code - 32) : code;
}

}  // namespace

int full_note_row(const HitListView& view) {
  // With the window based on row 8 this is row 24; a key bar standing there pushes the note to row
  // 25.
  const int below_window = view.base_row + kWindowLines + 1;
  return view.bar.row == below_window ? below_window + 1 : below_window;
}

ListExit show_hit_list(pc::Machine& machine, HitList& hits, int n, const HitListView& view) {
  // Stays 0 unless RETURN is pressed, so a caller can tell the ways out apart by it.
  hits.leave_code = 0;
  hits.top = 0;
  pc::Screen& screen = machine.screen();
  // Rows beyond a short list are not blanked here, so the caller must have left them empty.
  for (int k = 1; k <= n && k <= kWindowLines; ++k) {
    screen.locate(view.base_row + k, kLineColumn);
    screen.print(hits.listed_line(k));
  }
  const std::string note = hit_list_full_note(hits, n);
  if (!note.empty()) {
    screen.locate(full_note_row(view), kLineColumn);
    screen.print(note);
  }
  return scroll_hit_list(machine, hits, n, view);
}

ListExit scroll_hit_list(pc::Machine& machine, HitList& hits, int n, const HitListView& view) {
  pc::Screen& screen = machine.screen();
  // The bar is drawn once, before the loop, and ends with colours 7 on 0, in which the list rows
  // are then printed.
  draw_scroll_bar(screen, view.bar);
  for (;;) {
    if (view.bar.wait_row > 0) screen.locate(view.bar.wait_row, view.bar.wait_column);
    const std::string key = machine.wait_key();
    // Ordinary keys arrive as one character and the scrolling keys as longer strings; any single
    // character other than RETURN and Esc is ignored.
    if (key.size() == 1) {
      if (key[0] == pc::kEnter) {
        hits.leave_code = kLeftByReturn;
        return ListExit::Returned;
      }
      if (key[0] == pc::kEsc) {
        if (view.escape == EscapeAction::MainMenu) return ListExit::MainMenu;
        screen.color(7, 0);
        machine.end_program();
      }
      continue;
    }
    if (pc::is_extended(key, pc::Scan::Home)) {
      hits.top = 0;
    } else if (pc::is_extended(key, pc::Scan::Up)) {
      hits.top = static_cast<short>(hits.top - 1);
    } else if (pc::is_extended(key, pc::Scan::PgUp)) {
      hits.top = static_cast<short>(hits.top - kPageStep);
    } else if (pc::is_extended(key, pc::Scan::End)) {
      // Puts the last hit on the bottom row: 40 hits give top = 25, so entries 26 to 40 show.
      hits.top = static_cast<short>(n - kWindowLines);
    } else if (pc::is_extended(key, pc::Scan::Down)) {
      hits.top = static_cast<short>(hits.top + 1);
      redraw_downward(screen, hits, n, view.base_row);
      continue;
    } else if (pc::is_extended(key, pc::Scan::PgDn)) {
      hits.top = static_cast<short>(hits.top + kPageStep);
      // All rows are wiped first because the downward redraw stops at its first blank row. With 20
      // hits and top going from 0 to 13, entries 14 to 20 fill rows 1 to 7 and row 8 is blanked;
      // rows 9 to 15 would otherwise keep their old entries.
      for (int r = 1; r <= kWindowLines; ++r) {
        screen.locate(view.base_row + r, kLineColumn);
        screen.print(fn_blanks(kBlankLine));
      }
      redraw_downward(screen, hits, n, view.base_row);
      continue;
    } else {
      continue;
    }
    redraw_upward(machine, hits, n, view.base_row);
  }
}

void print_hit_lines(pc::Printer& printer, const HitList& hits, int n, int column) {
  // Goes through the whole list, independent of the window and its top.
  for (int k = 1; k <= n; ++k)
    printer.print_line(pc::LineBuilder().tab(column).text(hits.listed_line(k)).str());
  const std::string note = hit_list_full_note(hits, n);
  if (!note.empty()) printer.print_line(pc::LineBuilder().tab(column).text(note).str());
}

void show_hit_list_line(pc::Screen& screen, const HitList& hits, int n, int r, int base_row) {
  int idx = hits.top + r;
  if (idx < 0) idx = 1;
  screen.locate(base_row + r, kLineColumn);
  screen.cursor_on(false);
  // The 70 blanks are wider than a listing line, so a row past the end keeps nothing of its
  // earlier text.
  screen.print(idx > n ? fn_blanks(kBlankLine) : hits.listed_line(idx));
}

std::string point_search_key(const std::string& typed) {
  if (typed.empty()) return {};
  const auto c1 = static_cast<char>(upper_code(typed[0]));
  if (typed.size() < 2) return std::string{' ', c1};
  return std::string{c1, static_cast<char>(upper_code(typed[1]))};
}

void search_hits_by_point(pc::Machine& machine, const HitList& hits, int n,
                          const PointSearch& search) {
  pc::Screen& screen = machine.screen();
  screen.clear();
  screen.locate(kBoxRow, kBoxColumn);
  screen.print(box_top(kBoxWidth));
  screen.locate(kBoxRow + 1, kBoxColumn);
  screen.print(box_side("  What kind of direction do you want ---->       "));
  screen.locate(kBoxRow + 2, kBoxColumn);
  screen.print(box_bottom(kBoxWidth));
  screen.locate(kBoxRow + 1, kAnswerColumn);
  screen.print(" ");
  const std::string key = point_search_key(machine.input_line(false));

  // Both lists can hold the whole hit list.
  std::vector<int> moving, fixed;
  // An empty answer skips the search, yet the header is still drawn, with no hits under it.
  if (!key.empty()) {
    for (int k = 1; k <= n; ++k) {
      // Taking the entries through order keeps the results in sorted sequence although the lines
      // stay where they were recorded.
      const int h = hits.at(k).order;
      if (hits.at(h).mover.substr(0, 2) == key) moving.push_back(h);
      // In walk order both kinds of match go into one list and the second stays empty. A hit
      // matching on both points is listed twice, in direct succession in that form.
      if (hits.at(h).fixed.substr(0, 2) == key) (search.walk_order ? moving : fixed).push_back(h);
    }
  }
  search.draw_header();
  screen.locate(search.first_row, kLineColumn);
  for (const std::vector<int>* list : {&moving, &fixed}) {
    for (int h : *list) {
      // The column is set again for each hit, because print_line ends the row.
      screen.tab(kLineColumn);
      screen.print_line(hits.at(h).line);
    }
  }
}

}  // namespace kiro::results
