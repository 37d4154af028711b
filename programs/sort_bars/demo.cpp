#include "programs/sort_bars/demo.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <vector>

#include "engine/angles.h"
#include "programs/sort_bars/sorts.h"

namespace kiro::sort_bars {
namespace {

// Text screens the display may be in, and the two the bars are shown on.
constexpr int kRows50 = 50;
constexpr int kRows43 = 43;
constexpr int kRows25 = 25;

constexpr int kColourDisplayColours = 15;
constexpr int kMonochromeColours = 2;

constexpr int kStartPause = 2;
// The pause is a 16-bit count: "<" stops where a longer one would not fit.
constexpr int kMaxPause = 32767;

// A tone above hearing stands for silence.
constexpr double kSilentFrequency = 30000;
// Each row sounds 60 Hz higher than the one above it.
constexpr double kHertzPerRow = 60;

constexpr std::array<const char*, kOptionCount> kOptionTitles = {
    "Insertion", "Bubble",       "Heap", "Exchange",     "Shell",       "Quick",
    "",          "Toggle Sound", "",     "<   (Slower)", ">   (Faster)"};
constexpr size_t kTitleWidth = 12;

// The menu box and what stands in it.
constexpr int kBoxTop = 1;
constexpr int kBoxBottom = 22;
constexpr int kBoxLeft = 46;
constexpr int kBoxRight = 78;
constexpr int kHeadingRow = 3;
constexpr int kHeadingColumn = 51;
constexpr const char* kHeading = "FLEETCODER SORTING DEMO";
constexpr int kTitleColumn = 49;
// Option k stands on row k + 4, and so does the time of sort k.
constexpr int kTitleRowOffset = 4;
constexpr int kFasterOption = 11;
constexpr int kSoundRow = 12;
constexpr int kSoundColumn = 61;
constexpr int kPromptRow = 17;
constexpr std::array<const char*, 3> kPrompt = {
    "Type first character of", "choice ( I B H E S Q T < > )", "or ESC key to end program: "};
constexpr int kKeyRow = 19;
constexpr int kKeyColumn = 76;
constexpr int kTimeColumn = 47;

// Selections of the keys after the six sorts.
constexpr int kFaster = 7;
constexpr int kSlower = 8;
constexpr int kToggle = 9;
constexpr int kEscape = 10;

// Seconds as seven places with three decimals.
constexpr int kSecondsWidth = 7;

// The first row count the screen has, trying 50, then 43: the cursor is put on that row.
int probe_initial_rows(pc::Screen& screen) {
  for (int rows : {kRows50, kRows43}) {
    if (rows <= screen.rows()) {
      screen.locate(rows, 1);
      return rows;
    }
  }
  return kRows25;
}

std::string padded_title(const char* title) {
  std::string text = title;
  text.resize(kTitleWidth, ' ');
  return text;
}

// The lengths 1 to count in random order: each drawn from the numbers left, its place filled
// by the last of them.
std::vector<int> random_permutation(Random& random, int count) {
  std::vector<int> left(static_cast<size_t>(count));
  std::iota(left.begin(), left.end(), 1);
  std::vector<int> order;
  for (int m = count; m >= 1; --m) {
    const int k = random_int(random, 1, m);
    order.push_back(left[static_cast<size_t>(k - 1)]);
    left[static_cast<size_t>(k - 1)] = left[static_cast<size_t>(m - 1)];
  }
  return order;
}

// The position of a key in kMenuKeys, letters in either case; 0 for any other key.
int key_selection(const std::string& key) {
  if (key.size() != 1) return 0;
  const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
  const size_t at = kMenuKeys.find(upper);
  return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

// A pause worked out in reals, as a whole number of ticks: halves go to the even neighbour
// (1.5 gives 2), as the PC's conversion to an integer did.
int round_pause(double ticks) {
  return static_cast<int>(std::nearbyint(ticks));
}

int faster_pause(int pause) {
  return round_pause(2.0 * pause / 3.0);
}

int slower_pause(int pause) {
  const int longer = round_pause(3.0 * pause / 2.0);
  return longer > kMaxPause ? pause : longer;
}

void run_sort(int selection, SortDemo& demo, BarDisplay& display) {
  switch (selection) {
    case 1:
      sort_insertion(demo.bars, display);
      break;
    case 2:
      sort_bubble(demo.bars, display);
      break;
    case 3:
      sort_heap(demo.bars, display);
      break;
    case 4:
      sort_exchange(demo.bars, display);
      break;
    case 5:
      sort_shell(demo.bars, display);
      break;
    case 6:
      sort_quick(demo.bars, display, demo.random, 1, demo.bar_count);
      break;
    default:
      break;
  }
}

}  // namespace

void ScreenDisplay::draw_bar(int row) {
  pc::Screen& screen = machine_.screen();
  const SortBar& bar = demo_.bars[row];
  screen.locate(row, 1);
  screen.color(bar.colour, screen.bg());
  screen.print(bar.text);
}

void ScreenDisplay::swap_bars_shown(int a, int b) {
  draw_bar(a);
  draw_bar(b);
  show_elapsed_time(a);
}

void ScreenDisplay::show_elapsed_time(int row) {
  pc::Screen& screen = machine_.screen();
  screen.color(demo_.highlight_fg, demo_.highlight_bg);
  screen.locate(demo_.selection + kTitleRowOffset, kTimeColumn);
  // The timer and the start time are single-precision reals, and so is their difference.
  const float elapsed = static_cast<float>(machine_.clock().timer()) - demo_.start_time;
  screen.print(format_elapsed(demo_.titles.at(static_cast<size_t>(demo_.selection - 1)), elapsed));
  sound(demo_.sound_off ? kSilentFrequency : kHertzPerRow * row, demo_.pause);
  screen.color(demo_.colour_count, 0);
}

void ScreenDisplay::sound(double frequency, int ticks) {
  machine_.tone(frequency, ticks);
}

std::string format_elapsed(std::string_view title, double seconds) {
  char number[48];
  std::snprintf(number, sizeof number, "%*.3f", kSecondsWidth, seconds);
  std::string text = "  ";
  text += title;
  if (std::string_view(number).size() > static_cast<size_t>(kSecondsWidth)) text += '%';
  text += number;
  text += " seconds  ";
  return text;
}

void detect_screen(pc::Machine& machine, SortDemo& demo) {
  demo.initial_rows = probe_initial_rows(machine.screen());
  demo.colour_count = machine.has_colour() ? kColourDisplayColours : kMonochromeColours;
  demo.bar_count = kRows43;
  if (!machine.set_rows(demo.bar_count)) {
    demo.bar_count = kRows25;
    (void)machine.set_rows(demo.bar_count);
  }
}

void init_bars(pc::Machine& machine, SortDemo& demo, BarDisplay& display) {
  detect_screen(machine, demo);
  demo.random.seed(machine.clock().timer());
  const std::vector<int> order = random_permutation(demo.random, demo.bar_count);
  demo.backup = BarTable(demo.bar_count);
  demo.bars = BarTable(demo.bar_count);
  for (int i = 1; i <= demo.bar_count; ++i) {
    demo.backup[i] = make_bar(order[static_cast<size_t>(i - 1)], demo.colour_count);
  }
  for (size_t k = 0; k < kOptionCount; ++k) demo.titles[k] = padded_title(kOptionTitles[k]);
  pc::Screen& screen = machine.screen();
  screen.clear();
  restore_bars(screen, demo, display);
  demo.sound_off = false;
  demo.pause = kStartPause;
  draw_menu(screen, demo);
}

void draw_box(pc::Screen& screen, int top, int bottom, int left, int right) {
  const int width = right - left - 1;
  screen.locate(top, left);
  screen.print(box_top(width));
  for (int row = top + 1; row <= bottom - 1; ++row) {
    screen.locate(row, left);
    screen.print(box_side(fn_blanks(width)));
  }
  screen.locate(bottom, left);
  screen.print(box_bottom(width));
}

void draw_menu(pc::Screen& screen, SortDemo& demo) {
  draw_box(screen, kBoxTop, kBoxBottom, kBoxLeft, kBoxRight);
  screen.locate(kHeadingRow, kHeadingColumn);
  screen.print(kHeading);
  const int shown = demo.pause > 1 ? kFasterOption : kFasterOption - 1;
  for (int k = 1; k <= shown; ++k) {
    screen.locate(k + kTitleRowOffset, kTitleColumn);
    screen.print(demo.titles[static_cast<size_t>(k - 1)]);
  }
  // Flipped here and back by toggle_sound, which shows the state unchanged.
  demo.sound_off = !demo.sound_off;
  toggle_sound(screen, demo, kSoundRow, kSoundColumn);
  for (size_t line = 0; line < kPrompt.size(); ++line) {
    screen.locate(kPromptRow + static_cast<int>(line), kTitleColumn);
    screen.print(kPrompt[line]);
  }
}

void toggle_sound(pc::Screen& screen, SortDemo& demo, int row, int column) {
  demo.sound_off = !demo.sound_off;
  screen.locate(row, column);
  screen.print(demo.sound_off ? ": OFF" : ": ON ");
}

void restore_bars(pc::Screen& screen, SortDemo& demo, BarDisplay& display) {
  demo.bars = demo.backup;
  for (int row = 1; row <= demo.bars.count(); ++row) display.draw_bar(row);
  screen.color(demo.colour_count, 0);
}

void sort_menu_loop(pc::Machine& machine, SortDemo& demo, BarDisplay& display) {
  pc::Screen& screen = machine.screen();
  for (;;) {
    screen.locate(kKeyRow, kKeyColumn);
    screen.cursor_on(true);
    demo.selection = key_selection(machine.wait_key());
    const bool sorting = demo.selection >= 1 && demo.selection <= kSortCount;
    if (sorting) {
      restore_bars(screen, demo, display);
      screen.cursor_on(false);
      demo.highlight_fg = 0;
      demo.highlight_bg = 7;
      demo.start_time = static_cast<float>(machine.clock().timer());
      run_sort(demo.selection, demo, display);
      demo.highlight_fg = demo.colour_count;
      demo.highlight_bg = 0;
      // The final time stays on the option's line in the normal colours.
      display.show_elapsed_time(0);
    } else if (demo.selection == kFaster) {
      demo.pause = faster_pause(demo.pause);
      draw_menu(screen, demo);
    } else if (demo.selection == kSlower) {
      demo.pause = slower_pause(demo.pause);
      draw_menu(screen, demo);
    } else if (demo.selection == kToggle) {
      toggle_sound(screen, demo, kSoundRow, kSoundColumn);
    } else if (demo.selection == kEscape) {
      return;
    }
  }
}

void siftshow_main(pc::Machine& machine) {
  SortDemo demo;
  ScreenDisplay display(machine, demo);
  init_bars(machine, demo, display);
  sort_menu_loop(machine, demo, display);
  (void)machine.set_rows(demo.initial_rows);
  pc::Screen& screen = machine.screen();
  screen.color(7, 0);
  screen.clear();
}

}  // namespace kiro::sort_bars
