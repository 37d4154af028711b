// The hit-list viewer: the list printed under a listing header, a window of 15 lines scrolled
// by Home, End, PgUp, PgDn, Up and Down and left by RETURN; and the search of the list by point
// name. The programs that show hit lists differ in the rows, the colours of the key bar and
// what Esc does; those are the view's parameters.
#pragma once

#include <functional>
#include <string>

#include "engine/key_bar.h"
#include "platform/machine.h"
#include "platform/printer.h"
#include "results/hit_list.h"

namespace kiro::results {

inline constexpr int kWindowLines = 15;
inline constexpr int kPageStep = 13;  // two lines of the old window stay in view
inline constexpr short kLeftByReturn = 6;

// How the viewer was left.
enum class ListExit {
  Returned,  // RETURN: the caller goes on (its key bar under the list)
  MainMenu,  // Esc, in a program where it leads to the main menu
};

enum class EscapeAction {
  MainMenu,    // leave the list and the menus around it for the main menu
  EndProgram,  // colours 7 on 0 and the end of the program
};

// The key bar of the scrolling window: " SCROLL SCREEN --→ [↓] or [↑] , PgDn or PgUp , End or
// Home " and the continuation part.
struct ScrollBar {
  int row = kKeyBarRow;
  int help_column = 2;
  int help_fg = 14, help_bg = 1;
  int continue_column = 63;
  int continue_fg = 14, continue_bg = 6;
  std::string continue_text = " Cont.--\x1a RETURN ";
  // Where the cursor waits for a key; row 0 leaves it after the bar.
  int wait_row = 0, wait_column = 0;
};

struct HitListView {
  // Window line r (1 to 15) is on row base_row + r; the list is first printed from there.
  int base_row = 8;
  ScrollBar bar;
  EscapeAction escape = EscapeAction::MainMenu;
};

// The row of the note of a full list: the row under the window, or the one under the key bar
// when the bar stands there.
int full_note_row(const HitListView& view);

// Prints hits 1 to n of the sorted list (at most 15) under the header the caller has drawn,
// and the note of a full list at column 7 of its row; then runs the window until RETURN (or
// Esc). Sets the leave code and the window start.
ListExit show_hit_list(pc::Machine& machine, HitList& hits, int n, const HitListView& view);

// The key loop of the window. There is no limit at the bottom: Down and PgDn can move the
// window past the end, which then shows blank lines.
ListExit scroll_hit_list(pc::Machine& machine, HitList& hits, int n, const HitListView& view);

// The lines of hits 1 to n of the sorted list from `column` on paper, and after them the note
// of a full list.
void print_hit_lines(pc::Printer& printer, const HitList& hits, int n, int column);

// Window line r: the hit at list index top + r, or 70 blanks past the end of the list.
void show_hit_list_line(pc::Screen& screen, const HitList& hits, int n, int r, int base_row);

// The key of a typed point name: its first two characters upper-cased (codes above 90 lowered
// by 32), or a blank and the one character typed ("2" finds the cusp " 2 "). Empty for an
// empty line, which matches no point.
std::string point_search_key(const std::string& typed);

struct PointSearch {
  // The program's listing header, with the aspect caption.
  std::function<void()> draw_header;
  // The row of the first result line, directly below that header.
  int first_row = 9;
  // One list in the sorted order instead of two: each hit for its moving point, then once more
  // for its chart point (the solar-return form).
  bool walk_order = false;
};

// Asks for a point name in a box at the foot of the screen, then lists under the header the
// hits whose moving point has that name and after them those whose chart point has it (or both
// in one walk, by the form), in the sorted order, one per row from column 7 (the screen scrolls
// when they reach its foot).
void search_hits_by_point(pc::Machine& machine, const HitList& hits, int n,
                          const PointSearch& search);

}  // namespace kiro::results
