// The demonstration's screen, keys, time display and tones, on a scripted machine.
#include "programs/sort_bars/demo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/support/test_support.h"

namespace kiro::sort_bars {
namespace {

using testing_support::frame_row;
using testing_support::TestMachine;

// A string rather than a single character, so that it can be a whole key script or be appended to
// one.
constexpr char kEsc[] = "\x1b";
// Turns a tone's length in timer ticks into the seconds that the backend adds up: 2 ticks are 2 /
// 18.2 = 0.10989 s.
constexpr double kTicksPerSecond = 18.2;

struct Tone {
  double frequency;
  int ticks;
};

// The real display, with every tone noted.
class ToneRecorder : public ScreenDisplay {
 public:
  using ScreenDisplay::ScreenDisplay;
  std::vector<Tone> tones;

 protected:
  // Notes the call and then passes it on, because the real display's pause for a tone is what
  // raises the backend's paused() total.
  void sound(double frequency, int ticks) override {
    tones.push_back({frequency, ticks});
    ScreenDisplay::sound(frequency, ticks);
  }
};

// A demonstration on a scripted machine; the display kind is set before start().
struct Demo {
  explicit Demo(const std::string& keys = {}) : t(keys) {}

  pc::Screen& screen() { return t.machine.screen(); }
  void start() { init_bars(t.machine, demo, display); }
  void run() {
    start();
    sort_menu_loop(t.machine, demo, display);
  }
  // Counts the bar characters on the screen instead of asking the table, so a bar that was moved
  // but not redrawn shows up. The number of rows comes from demo.bar_count, so start() has to run
  // first.
  std::vector<int> shown_lengths() {
    std::vector<int> lengths;
    for (int row = 1; row <= demo.bar_count; ++row) {
      const std::string text = screen().text_at(row, 1, kBarWidth);
      lengths.push_back(static_cast<int>(std::count(text.begin(), text.end(), kBarChar)));
    }
    return lengths;
  }

  // display is built from t.machine and demo, so it has to stay below both of them.
  TestMachine t;
  SortDemo demo;
  ToneRecorder display{t.machine, demo};
};

// The lengths on a sorted screen, where row n holds the bar of length n: one_to(3) is {1, 2, 3}.
std::vector<int> one_to(int n) {
  std::vector<int> v(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) v[static_cast<size_t>(i)] = i + 1;
  return v;
}

// One line of the menu box: 1 + 31 + 1 = 33 characters, which from column 46 reach column 78.
std::string box_row(char left, char fill, char right) {
  return left + std::string(31, fill) + right;
}

TEST(DetectScreen, RowsColoursAndBars) {
  struct Case {
    const char* what;
    int start_rows;
    int max_rows;
    bool colour;
    int initial_rows, colour_count, bar_count;
  };
  // The backend grants any row count up to max_rows, so 43 rows fail with a limit of 42 and that
  // case ends with 25 bars. A start on 50 rows still gives 43 bars, while initial_rows keeps the
  // 50 to return to.
  const Case cases[] = {
      {"colour display with 43 rows", 25, 50, true, 25, 15, 43},
      {"no 43-row mode", 25, 25, true, 25, 15, 25},
      {"42 rows are not enough", 25, 42, true, 25, 15, 25},
      {"monochrome", 25, 43, false, 25, 2, 43},
      {"started on 50 rows", 50, 50, true, 50, 15, 43},
      {"started on 43 rows", 43, 43, true, 43, 15, 43},
  };
  for (const Case& c : cases) {
    Demo d;
    // The abilities of the backend have to be set before the screen is set up and detected.
    d.t.backend.max_rows = c.max_rows;
    d.t.backend.colour = c.colour;
    ASSERT_TRUE(d.t.machine.set_rows(c.start_rows));
    detect_screen(d.t.machine, d.demo);
    EXPECT_EQ(d.demo.initial_rows, c.initial_rows) << c.what;
    EXPECT_EQ(d.demo.colour_count, c.colour_count) << c.what;
    EXPECT_EQ(d.demo.bar_count, c.bar_count) << c.what;
    EXPECT_EQ(d.screen().rows(), c.bar_count) << c.what;
  }
}

TEST(InitBars, ARandomOrderOfAllLengthsInTheirColours) {
  struct Case {
    const char* what;
    int max_rows;
    bool colour;
    int bars;
  };
  const Case cases[] = {
      {"43 rows, colour", 50, true, 43}, {"25 rows", 25, true, 25}, {"monochrome", 50, false, 43}};
  for (const Case& c : cases) {
    Demo d;
    d.t.backend.max_rows = c.max_rows;
    d.t.backend.colour = c.colour;
    d.start();
    std::vector<int> lengths = d.shown_lengths();
    EXPECT_NE(lengths, one_to(c.bars)) << c.what << ": not shuffled";
    // Once sorted, the lengths equal 1 to n only if none is missing and none occurs twice.
    std::sort(lengths.begin(), lengths.end());
    EXPECT_EQ(lengths, one_to(c.bars)) << c.what;
    for (int row = 1; row <= c.bars; ++row) {
      const short length = d.demo.backup.length(row);
      // The remainder plus 1 stays within 1 to 15: length 14 gives 15, length 15 gives 1 and
      // length 43 gives 14. Colour 0 cannot come out, which would make a bar vanish on background
      // 0.
      const int colour = c.colour ? length % 15 + 1 : 2;
      EXPECT_EQ(d.demo.backup[row].colour, colour) << c.what << " row " << row;
      EXPECT_EQ(d.screen().cell(row, 1).foreground(), colour) << c.what << " row " << row;
      EXPECT_EQ(d.screen().cell(row, 1).background(), 0) << c.what << " row " << row;
    }
    EXPECT_EQ(d.screen().cell(1, 46).foreground(), c.colour ? 15 : 2) << c.what << ": the menu";
  }
}

// Both machines run on the same default clock text, so a shuffle that drew on anything but the
// timer would show here as two different orders.
TEST(InitBars, TheSameTimerGivesTheSameOrder) {
  Demo a, b;
  a.start();
  b.start();
  EXPECT_EQ(a.shown_lengths(), b.shown_lengths());
}

TEST(Menu, Layout) {
  Demo d(kEsc);
  d.run();
  struct Text {
    int row, col;
    std::string text;
  };
  // Trailing blanks belong to the expected texts, since they check that the cells behind a word
  // are empty. The six sorts stand in rows 5 to 10 in the order of their selection numbers, so
  // selection n is in row n + 4.
  const Text texts[] = {
      {1, 46, box_row('\xc9', '\xcd', '\xbb')},
      {2, 46, box_row('\xba', ' ', '\xba')},
      {3, 46, "\xba    FLEETCODER SORTING DEMO    \xba"},
      {5, 49, "Insertion   "},
      {6, 49, "Bubble      "},
      {7, 49, "Heap        "},
      {8, 49, "Exchange    "},
      {9, 49, "Shell       "},
      {10, 49, "Quick       "},
      {11, 46, box_row('\xba', ' ', '\xba')},
      {12, 49, "Toggle Sound: ON      "},
      {14, 49, "<   (Slower)"},
      {15, 49, ">   (Faster)"},
      {17, 49, "Type first character of"},
      {18, 49, "choice ( I B H E S Q T < > )"},
      {19, 49, "or ESC key to end program: "},
      {21, 46, box_row('\xba', ' ', '\xba')},
      {22, 46, box_row('\xc8', '\xcd', '\xbc')},
  };
  for (const Text& t : texts) {
    EXPECT_EQ(d.screen().text_at(t.row, t.col, static_cast<int>(t.text.size())), t.text)
        << "row " << t.row;
  }
  // The longest bar has 43 characters, so columns 44 to 80 of this row can hold nothing but
  // leftovers of the menu.
  EXPECT_EQ(d.screen().text_at(23, 44, 37), std::string(37, ' ')) << "nothing below the box";
  // The prompt in row 19 starts at column 49 and is 27 characters long, so the cursor waits right
  // behind it, at 49 + 27 = 76.
  EXPECT_EQ(d.screen().row(), 19);
  EXPECT_EQ(d.screen().col(), 76);
  EXPECT_TRUE(d.screen().cursor_visible());
}

TEST(Keys, PauseRules) {
  struct Case {
    std::string keys;
    int pause;
    bool faster_shown;
  };
  // The pause starts at 2 ticks and does not go below 1. Each slower step multiplies it by 1.5 and
  // rounds halves to the even number: 2, 3, 4, 6, 9, 14 (from 13.5), and 31468 after 24 steps. The
  // next step would give 47202, above the 32767 of a signed 16-bit number, so 40 keys end at the
  // same value.
  const Case cases[] = {
      {">", 1, false},
      {">>", 1, false},
      {"><", 2, true},
      {"<", 3, true},
      {"<>", 2, true},
      {"<<", 4, true},  // 4.5 goes to the even 4
      {std::string(24, '<'), 31468, true},
      {std::string(40, '<'), 31468, true},  // a longer pause would not fit 16 bits
  };
  for (const Case& c : cases) {
    Demo d(c.keys + kEsc);
    d.run();
    EXPECT_EQ(d.demo.pause, c.pause) << c.keys;
    // With the pause at 1 no faster step is left, and the line for it is blanked over its full 12
    // characters.
    EXPECT_EQ(d.screen().text_at(15, 49, 12),
              c.faster_shown ? ">   (Faster)" : std::string(12, ' '))
        << c.keys;
    EXPECT_EQ(d.screen().text_at(12, 49, 17), "Toggle Sound: ON ") << c.keys;
  }
}

TEST(Keys, ToggleSoundTwice) {
  Demo d(std::string("TT") + kEsc);
  d.run();
  const auto& frames = d.t.backend.frames();
  // The backend keeps a frame only when the screen has changed, so three frames are the first
  // screen and one for each T. The loop below indexes them, hence the ASSERT.
  ASSERT_EQ(frames.size(), 3u);
  // The blank after ON matters: it shows that the last letter of OFF has been overwritten.
  const char* states[] = {"Toggle Sound: ON ", "Toggle Sound: OFF", "Toggle Sound: ON "};
  for (size_t k = 0; k < 3; ++k) {
    EXPECT_NE(frame_row(frames[k], 12).find(states[k]), std::string::npos)
        << frame_row(frames[k], 12);
  }
  EXPECT_FALSE(d.demo.sound_off);
}

TEST(Keys, EitherCaseSortsOtherKeysDoNothing) {
  const char* titles[] = {"Insertion", "Bubble", "Heap", "Exchange", "Shell", "Quick"};
  const std::string keys[] = {"IBHESQ", "ibhesq"};
  for (const std::string& set : keys) {
    for (int k = 0; k < 6; ++k) {
      // Each key gets a fresh demonstration, so a sorted screen can only be the work of that one
      // key.
      Demo d(set.substr(static_cast<size_t>(k), 1) + kEsc);
      d.run();
      EXPECT_EQ(d.shown_lengths(), one_to(d.demo.bar_count)) << set[static_cast<size_t>(k)];
      // The 31 columns inside the box: two blanks, the title padded to 12, the time in 7 and the
      // 10 characters of the unit, which therefore begin at index 21.
      const std::string line = d.screen().text_at(k + 5, 47, 31);
      EXPECT_EQ(line.substr(0, 2 + std::string(titles[k]).size()), "  " + std::string(titles[k]))
          << set[static_cast<size_t>(k)];
      EXPECT_EQ(line.substr(21), " seconds  ") << set[static_cast<size_t>(k)];
      EXPECT_EQ(d.screen().cell(k + 5, 47).attr, pc::make_attr(15, 0))
          << "the final time in the normal colours";
    }
  }
  // The last entry is an extended key, a 0 followed by 72. Since 72 is also the code of the letter
  // H, a reader that dropped the 0 would start the heap sort. The braces build the string from
  // single characters, as a literal would end at the 0.
  const std::string others[] = {"x", "Z", "1", " ", "\r", std::string{'\0', 72}};
  for (const std::string& key : others) {
    Demo d(key + kEsc);
    d.run();
    // One frame means that nothing was redrawn with a difference after the first screen.
    EXPECT_EQ(d.t.backend.frames().size(), 1u)
        << "key " << static_cast<int>(key.back()) << " changed the screen";
    EXPECT_TRUE(d.display.tones.empty());
    EXPECT_EQ(d.demo.pause, 2);
    EXPECT_FALSE(d.demo.sound_off);
  }
}

TEST(Keys, LowerCaseToggles) {
  Demo d(std::string("t") + kEsc);
  d.run();
  EXPECT_TRUE(d.demo.sound_off);
  // The text starts at column 49 and its first 12 characters end at column 60, so the colon stands
  // in column 61.
  EXPECT_EQ(d.screen().text_at(12, 61, 5), ": OFF");
}

TEST(Sorting, TonesFollowTheRowsAndLastThePause) {
  struct Case {
    std::string keys;
    int pause;
    bool silent;
  };
  // The keys in front of the sort letter set the pause or the sound, and each tone of the sort has
  // to carry that setting.
  const Case cases[] = {{"B", 2, false}, {"<E", 3, false}, {"TQ", 2, true}, {">H", 1, false}};
  for (const Case& c : cases) {
    Demo d(c.keys + kEsc);
    d.run();
    const auto& tones = d.display.tones;
    ASSERT_FALSE(tones.empty()) << c.keys;
    for (size_t k = 0; k < tones.size(); ++k) {
      EXPECT_EQ(tones[k].ticks, c.pause) << c.keys;
      if (c.silent) {
        // With the sound off the calls go on at 30000 Hz, above human hearing, and with the same
        // ticks, so a silent sort runs at the same pace as an audible one.
        EXPECT_EQ(tones[k].frequency, 30000) << c.keys;
      } else {
        const double f = tones[k].frequency;
        if (k + 1 == tones.size()) {
          EXPECT_EQ(f, 0) << c.keys << ": the closing call is for row 0";
        } else {
          // With 43 bars the range is 60 to 2580 Hz: row 1 sounds at 60 and row 43 at 2580.
          EXPECT_TRUE(f >= 60 && f <= 60 * d.demo.bar_count && static_cast<int>(f) % 60 == 0)
              << c.keys << ": tone " << f << " is not 60 Hz times a bar's row";
        }
      }
    }
    // Ten tones of 2 ticks would make 20 / 18.2 = 1.0989 s. The tolerance is for the rounding of
    // many small additions against a single product.
    EXPECT_NEAR(d.t.backend.paused(), static_cast<double>(tones.size()) * c.pause / kTicksPerSecond,
                1e-9)
        << c.keys;
  }
}

TEST(Sorting, EverySortStartsFromTheFirstOrder) {
  Demo d(std::string("BB") + kEsc);
  d.run();
  const auto& tones = d.display.tones;
  // Two runs from the same order make the same number of tones, so the list splits into equal
  // halves, each with its own closing call.
  ASSERT_EQ(tones.size() % 2, 0u);
  const size_t half = tones.size() / 2;
  // A bubble sort of bars already in order makes no exchange and leaves just the closing tone, so
  // more than one tone proves that there was work to do.
  EXPECT_GT(half, 1u);
  for (size_t k = 0; k < half; ++k) EXPECT_EQ(tones[k].frequency, tones[half + k].frequency) << k;
  EXPECT_NE(d.demo.backup.length(1), 1) << "the first order is kept";
}

TEST(ElapsedTime, ShownInTheHighlightThenTheNormalColours) {
  Demo d;
  d.start();
  // The state that the menu loop would set is filled in by hand here: selection 6 is the quick
  // sort, whose line is row 10.
  d.demo.selection = 6;
  d.demo.highlight_fg = 0;
  d.demo.highlight_bg = 7;
  d.demo.start_time = static_cast<float>(d.t.machine.clock().timer());
  d.display.show_elapsed_time(3);
  EXPECT_EQ(d.screen().text_at(10, 47, 31), "  Quick         0.000 seconds  ");
  EXPECT_EQ(d.screen().cell(10, 47).attr, pc::make_attr(0, 7));
  // The highlight applies to the time line alone; the current colours are back to normal
  // afterwards, or later output would be drawn in it.
  EXPECT_EQ(d.screen().fg(), 15);
  EXPECT_EQ(d.screen().bg(), 0);
  ASSERT_EQ(d.display.tones.size(), 1u);
  // Row 3 sounds at 3 * 60 = 180 Hz, for the starting pause of 2 ticks.
  EXPECT_EQ(d.display.tones[0].frequency, 180);
  EXPECT_EQ(d.display.tones[0].ticks, 2);

  // 2 ticks later; the seconds are single-precision reals near 36000, steps of 1/256 s.
  d.demo.highlight_fg = 15;
  d.demo.highlight_bg = 0;
  // The first call drew its time before its own tone, hence 0.000. That tone took 0.10989 s, which
  // the single-precision step turns into 28 / 256 = 0.109375, shown as 0.109.
  d.display.show_elapsed_time(0);
  EXPECT_EQ(d.screen().text_at(10, 47, 31), "  Quick         0.109 seconds  ");
  EXPECT_EQ(d.screen().cell(10, 47).attr, pc::make_attr(15, 0));
  EXPECT_EQ(d.display.tones[1].frequency, 0);
}

TEST(ElapsedTime, SwapRedrawsBothBarsThenSoundsTheFirst) {
  Demo d;
  d.start();
  d.demo.selection = 2;
  // The table changes first, because the display draws whatever the two rows hold at the moment of
  // the call.
  d.demo.bars.exchange(4, 9);
  d.display.swap_bars_shown(9, 4);
  for (int row : {4, 9}) {
    EXPECT_EQ(d.screen().text_at(row, 1, kBarWidth), d.demo.bars[row].text) << row;
    EXPECT_EQ(d.screen().cell(row, 1).foreground(), d.demo.bars[row].colour) << row;
  }
  ASSERT_EQ(d.display.tones.size(), 1u);
  // The first argument decides the tone: row 9 gives 540 Hz, where row 4 would give 240.
  EXPECT_EQ(d.display.tones[0].frequency, 540);
}

TEST(ElapsedTime, Format) {
  struct Case {
    double seconds;
    const char* text;
  };
  // The number takes 7 characters with 3 decimals. 999.9996 rounds to 1000.000, which needs 8, so
  // it is printed in full behind a percent sign and the line grows from 31 to 33 characters. A
  // minus sign counts as one of the 7.
  const Case cases[] = {
      {0, "  Heap          0.000 seconds  "},
      {52.6374, "  Heap         52.637 seconds  "},
      {999.9994, "  Heap        999.999 seconds  "},
      {999.9996, "  Heap        %1000.000 seconds  "},
      {1234.5678, "  Heap        %1234.568 seconds  "},
      {-1.5, "  Heap         -1.500 seconds  "},
  };
  for (const Case& c : cases)
    EXPECT_EQ(format_elapsed("Heap        ", c.seconds), c.text) << c.seconds;
}

TEST(Program, EscRestoresTheFirstRowsAndColours) {
  struct Case {
    int start_rows;
    int max_rows;
  };
  // The four starts cover a switch from 25 rows to 43 and back, one from 50 to 43 and back, and
  // two runs in which the row count stays as it is.
  const Case cases[] = {{25, 50}, {50, 50}, {43, 43}, {25, 25}};
  for (const Case& c : cases) {
    TestMachine t(kEsc);
    t.backend.max_rows = c.max_rows;
    ASSERT_TRUE(t.machine.set_rows(c.start_rows));
    siftshow_main(t.machine);
    const pc::Screen& s = t.machine.screen();
    EXPECT_EQ(s.rows(), c.start_rows);
    EXPECT_EQ(s.fg(), 7);
    EXPECT_EQ(s.bg(), 0);
    for (int row = 1; row <= s.rows(); ++row) {
      for (int col = 1; col <= pc::Screen::kColumns; ++col) {
        // ASSERT stops at the first wrong cell instead of reporting thousands. The parentheses
        // around the cell are needed because the macro would otherwise split its arguments at the
        // comma inside the braces.
        ASSERT_EQ(s.cell(row, col), (pc::Cell{' ', pc::make_attr(7, 0)}))
            << c.start_rows << " rows at " << row << "," << col;
      }
    }
  }
}

}  // namespace
}  // namespace kiro::sort_bars
