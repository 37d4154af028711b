// SIFTSHOW, the sorting demonstration: a column of bars of random lengths on the left, a menu
// box on the right; each sort key restores the first order of the bars and sorts them, every
// move redrawn, timed and sounded at a pace the user sets.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/machine.h"
#include "programs/sort_bars/bars.h"

namespace kiro::sort_bars {

inline constexpr int kOptionCount = 11;
// The keys in the order of the option titles' selections: I B H E S Q sort, then > < T, Esc.
inline constexpr std::string_view kMenuKeys = "IBHESQ><T\x1b";
inline constexpr int kSortCount = 6;

// The settings and tables of the whole run.
struct SortDemo {
  int initial_rows = 25;  // the row count found at start, restored at the end
  int colour_count = 15;  // 15 on a colour display, 2 on a monochrome one
  int bar_count = 43;     // 43 where 80 × 43 can be shown, otherwise 25
  BarTable bars;          // the working table the sorts reorder
  BarTable backup;        // the first random order, restored before every sort
  std::array<std::string, kOptionCount> titles;  // 12 characters each
  int pause = 2;                                 // clock ticks of every tone
  bool sound_off = false;
  int selection = 0;     // the position of the last key in kMenuKeys, 0 for another key
  float start_time = 0;  // the timer's seconds at the start of the running sort
  int highlight_fg = 0;  // the colours of the time display
  int highlight_bg = 0;
  Random random;
};

// The bars, the time and the tones on the machine's screen and speaker.
class ScreenDisplay : public BarDisplay {
 public:
  ScreenDisplay(pc::Machine& machine, SortDemo& demo) : machine_(machine), demo_(demo) {}

  // The bar's text at its row from column 1, in its colour on the current background.
  void draw_bar(int row) override;
  void swap_bars_shown(int a, int b) override;
  // The title of the chosen option and the seconds since the sort began on its line, in the
  // highlight colours; then a tone of 60 × row Hz (silent with sound off) lasting the pause.
  void show_elapsed_time(int row) override;

 protected:
  // The speaker: one tone of the pause's length.
  virtual void sound(double frequency, int ticks);

 private:
  pc::Machine& machine_;
  SortDemo& demo_;
};

// The row count of the screen at start (50, 43 or 25), the colour count, and the bar count:
// the screen switched to 80 × 43 where the display can show it, otherwise to 80 × 25.
void detect_screen(pc::Machine& machine, SortDemo& demo);

// The screen probe, a random permutation of the lengths 1 to the bar count as the first order,
// the option titles, and the first screen.
void init_bars(pc::Machine& machine, SortDemo& demo, BarDisplay& display);

// A double-line frame, blank inside.
void draw_box(pc::Screen& screen, int top, int bottom, int left, int right);

// The menu box: heading, option titles (the Faster line only while the pause can shrink),
// the sound state and the prompt.
void draw_menu(pc::Screen& screen, SortDemo& demo);

// Flips the sound and shows its state at (row, column).
void toggle_sound(pc::Screen& screen, SortDemo& demo, int row, int column);

// The first order back into the working table, every bar redrawn.
void restore_bars(pc::Screen& screen, SortDemo& demo, BarDisplay& display);

// The key loop, until Esc.
void sort_menu_loop(pc::Machine& machine, SortDemo& demo, BarDisplay& display);

// The text of the time display: two blanks, the title, the seconds in 7 places with 3
// decimals ("%" before a number too wide for them), " seconds" and two blanks.
std::string format_elapsed(std::string_view title, double seconds);

// The program: the demonstration, then the screen back to its first rows, 7 on 0, cleared.
void siftshow_main(pc::Machine& machine);

}  // namespace kiro::sort_bars
