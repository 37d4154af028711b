// The six sorts against a recording display: they sort, move whole records, leave on screen
// what is in the table, and make their display calls in their own order.
#include "programs/sort_bars/sorts.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace kiro::sort_bars {
namespace {

constexpr int kColours = 15;

// The table counts its bars from 1 and the vector from 0, hence the i - 1.
BarTable table_of(const std::vector<int>& lengths) {
  BarTable bars(static_cast<int>(lengths.size()));
  for (int i = 1; i <= bars.count(); ++i)
    bars[i] = make_bar(lengths[static_cast<size_t>(i - 1)], kColours);
  return bars;
}

std::vector<int> lengths_of(const BarTable& bars) {
  std::vector<int> lengths;
  for (int i = 1; i <= bars.count(); ++i) lengths.push_back(bars.length(i));
  return lengths;
}

// Writes each call as "d3" (draw_bar 3), "s1,2" (swap_bars_shown 1, 2), "t4"
// (show_elapsed_time 4), and keeps the lengths that the screen shows: a bar shown before the
// table holds its new record would leave a stale bar behind.
class Recorder : public BarDisplay {
 public:
  // The recorded screen starts out equal to the table, as if all bars had just been drawn. The
  // table is held by reference, so it has to be the very one that is sorted and must outlive the
  // recorder.
  explicit Recorder(const BarTable& bars) : bars_(bars), shown_(lengths_of(bars)) {}

  void draw_bar(int row) override {
    note("d" + std::to_string(row));
    show(row);
  }
  // Both rows are read from the table at the time of the call, so a sort has to exchange the
  // records before it shows them.
  void swap_bars_shown(int a, int b) override {
    note("s" + std::to_string(a) + "," + std::to_string(b));
    show(a);
    show(b);
  }
  void show_elapsed_time(int row) override { note("t" + std::to_string(row)); }

  const std::string& calls() const { return calls_; }
  const std::vector<int>& shown() const { return shown_; }

 private:
  void note(const std::string& call) { calls_ += (calls_.empty() ? "" : " ") + call; }
  // Copies the length that the row holds now; a later change to the table stays invisible until
  // the row is shown again.
  void show(int row) { shown_[static_cast<size_t>(row - 1)] = bars_.length(row); }

  const BarTable& bars_;
  std::vector<int> shown_;
  std::string calls_;
};

// Gives the scripted numbers in turn; asking for more than the script holds is a failure.
class ScriptedRandom : public Random {
 public:
  explicit ScriptedRandom(std::vector<double> draws) : draws_(std::move(draws)) {}
  // After a failure it returns 0, a valid draw, so the sort can finish and the test can report the
  // rest.
  double uniform() override {
    if (next_ >= draws_.size()) {
      ADD_FAILURE() << "a random number that the case does not expect";
      return 0;
    }
    return draws_[next_++];
  }
  // Zero after a run means that the sort drew exactly as many numbers as the case lists; one draw
  // too many is caught in uniform().
  size_t unused() const { return draws_.size() - next_; }

 private:
  std::vector<double> draws_;
  size_t next_ = 0;
};

using Sort = std::function<void(BarTable&, BarDisplay&, Random&)>;

// The lambdas give all the sorts one signature, so the tests can loop over them. Only the quick
// sort uses the random numbers, and it is started on the full range, 1 to count.
struct NamedSort {
  const char* name;
  Sort sort;
};

const std::vector<NamedSort>& all_sorts() {
  static const std::vector<NamedSort> sorts = {
      {"insertion", [](BarTable& b, BarDisplay& d, Random&) { sort_insertion(b, d); }},
      {"bubble", [](BarTable& b, BarDisplay& d, Random&) { sort_bubble(b, d); }},
      {"heap", [](BarTable& b, BarDisplay& d, Random&) { sort_heap(b, d); }},
      {"exchange", [](BarTable& b, BarDisplay& d, Random&) { sort_exchange(b, d); }},
      {"shell", [](BarTable& b, BarDisplay& d, Random&) { sort_shell(b, d); }},
      {"quick", [](BarTable& b, BarDisplay& d, Random& r) { sort_quick(b, d, r, 1, b.count()); }},
  };
  return sorts;
}

Sort sort_named(const std::string& name) {
  for (const NamedSort& s : all_sorts()) {
    if (name == s.name) return s.sort;
  }
  // An unknown name gives an empty function, and calling that throws std::bad_function_call, so a
  // misspelt case cannot pass unnoticed.
  return {};
}

// 17 and 43 have no common factor, so this runs through every length once.
std::vector<int> scattered(int count, int step) {
  std::vector<int> lengths;
  // scattered(43, 17) begins 1, 18, 35, 9: for i = 3, 51 % 43 = 8, plus 1. The count and the step
  // must share no factor, or lengths would repeat.
  for (int i = 0; i < count; ++i) lengths.push_back(i * step % count + 1);
  return lengths;
}

TEST(Sorts, SortWholeRecordsAndLeaveTheTableOnScreen) {
  // A scattered order for each of the two screen heights, a fully reversed one, and a single bar,
  // for which there is nothing to compare.
  const std::vector<std::vector<int>> tables = {
      scattered(43, 17),
      {25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1},
      scattered(25, 7),
      {1}};
  for (const NamedSort& s : all_sorts()) {
    for (const std::vector<int>& lengths : tables) {
      BarTable bars = table_of(lengths);
      Recorder display(bars);
      // Each run gets a new generator with the same seed, so the quick sort picks its pivots the
      // same way every time and a failure can be repeated.
      Random random;
      random.seed(36000);
      s.sort(bars, display, random);
      std::vector<int> ascending(lengths.size());
      for (size_t i = 0; i < ascending.size(); ++i) ascending[i] = static_cast<int>(i) + 1;
      EXPECT_EQ(lengths_of(bars), ascending) << s.name << " on " << lengths.size() << " bars";
      EXPECT_EQ(display.shown(), ascending)
          << s.name << ": a bar left on screen differs from the table";
      // Colour and text follow from the length, so a comparison with a freshly made bar shows
      // whether they moved together with it.
      for (int i = 1; i <= bars.count(); ++i) {
        const SortBar expected = make_bar(i, kColours);
        EXPECT_EQ(bars[i].colour, expected.colour) << s.name << " bar " << i;
        EXPECT_EQ(bars[i].text, expected.text) << s.name << " bar " << i;
      }
    }
  }
}

TEST(Sorts, DisplayCallsInTheirOrder) {
  struct Case {
    const char* sort;
    const char* what;
    std::vector<int> lengths;
    std::vector<double> draws;  // the quick sort's random numbers
    const char* calls;
  };
  // In the last quick case the draw 0.99 picks row 6 of 6, as 0.99 * 6 = 5.94 is cut to 5 and 1 is
  // added. The pivot of length 4 ends in row 4 (s4,6), and rows 5 to 6 come before rows 1 to 3. A
  // part of two bars takes no draw, so two numbers suffice. In the shell case, gap 2 turns {4, 3,
  // 2, 1} into {2, 1, 4, 3}, and gap 1 then exchanges each pair.
  const Case cases[] = {
      {"insertion",
       "in order: each bar redrawn and sounded once",
       {1, 2, 3, 4},
       {},
       "d2 t2 d3 t3 d4 t4"},
      {"insertion",
       "shifts, then the bar where it stops",
       {3, 1, 2},
       {},
       "d2 t2 d1 t1 d3 t3 d2 t2"},
      {"insertion", "two bars", {2, 1}, {}, "d2 t2 d1 t1"},
      {"bubble", "in order", {1, 2, 3, 4}, {}, ""},
      {"bubble", "passes end at the last exchange", {2, 3, 1}, {}, "s2,3 s1,2"},
      {"bubble", "two bars", {2, 1}, {}, "s1,2"},
      {"heap", "in order: the heap is built first", {1, 2, 3}, {}, "s1,2 s1,3 s1,3 s1,2"},
      {"heap",
       "already a heap: n - 1 exchanges with the top, sifted down",
       {5, 4, 3, 2, 1},
       {},
       "s1,5 s1,2 s2,4 s1,4 s1,3 s1,3 s1,2 s1,2"},
      {"heap", "two bars", {2, 1}, {}, "s1,2"},
      {"exchange", "in order", {1, 2, 3, 4}, {}, ""},
      {"exchange", "every new minimum sounds before the exchange", {3, 2, 1}, {}, "t2 t3 s1,3"},
      {"exchange", "two bars", {2, 1}, {}, "t2 s1,2"},
      {"shell", "in order", {1, 2, 3, 4}, {}, ""},
      {"shell", "gap 2, then gap 1", {4, 3, 2, 1}, {}, "s1,3 s2,4 s1,2 s3,4"},
      {"shell", "two bars", {2, 1}, {}, "s1,2"},
      {"quick", "two bars: one comparison, no pivot", {2, 1}, {}, "s1,2"},
      {"quick", "two bars in order", {1, 2}, {}, ""},
      {"quick", "pivot at low, moved to high and back", {1, 2, 3}, {0.0}, "s3,1 s1,3"},
      {"quick",
       "pivot already at high still shown; scans restart after an exchange",
       {3, 1, 2},
       {0.99},
       "s3,3 s1,2 s2,3"},
      {"quick",
       "the smaller part first",
       {2, 1, 3, 5, 6, 4},
       {0.99, 0.99},
       "s6,6 s4,6 s5,6 s3,3 s3,3 s1,2"},
  };
  for (const Case& c : cases) {
    BarTable bars = table_of(c.lengths);
    Recorder display(bars);
    ScriptedRandom random(c.draws);
    sort_named(c.sort)(bars, display, random);
    EXPECT_EQ(display.calls(), c.calls) << c.sort << ": " << c.what;
    EXPECT_EQ(random.unused(), 0u) << c.sort << ": " << c.what;
    // Checked beside the calls, because the right calls made before the table was changed would
    // still leave old bars on screen.
    EXPECT_EQ(display.shown(), lengths_of(bars)) << c.sort << ": " << c.what;
  }
}

TEST(Bars, LengthColourAndText) {
  struct Case {
    int length;
    int colours;
    short colour;
  };
  // With 15 colours the colour is length % 15 + 1, so length 14 gives 15 and length 15 wraps round
  // to 1. The two-colour cases expect 2.
  const Case cases[] = {{1, 15, 2}, {14, 15, 15}, {15, 15, 1}, {43, 15, 14}, {7, 2, 2}, {43, 2, 2}};
  for (const Case& c : cases) {
    SortBar bar = make_bar(c.length, c.colours);
    EXPECT_EQ(bar.length, c.length);
    EXPECT_EQ(bar.colour, c.colour) << c.length << " of " << c.colours << " colours";
    // The text is padded to the full bar width, so drawing a short bar over a longer one also
    // clears the rest of the row.
    EXPECT_EQ(bar.text, std::string(static_cast<size_t>(c.length), '\xdf') +
                            std::string(static_cast<size_t>(kBarWidth - c.length), ' '));
  }
}

TEST(Bars, RandomIntCoversItsRangeOnly) {
  struct Case {
    double u;
    int low, high, expected;
  };
  // The draw is scaled by the number of values and cut down: 0.999999 * 43 = 42.99996 becomes 42,
  // plus 1 is 43. In 4..5, 0.5 * 2 = 1 gives 5, while 0.49 * 2 = 0.98 gives 4.
  const Case cases[] = {{0.0, 1, 43, 1}, {0.999999, 1, 43, 43}, {0.5, 4, 5, 5}, {0.49, 4, 5, 4}};
  for (const Case& c : cases) {
    ScriptedRandom random({c.u});
    EXPECT_EQ(random_int(random, c.low, c.high), c.expected)
        << c.u << " in " << c.low << ".." << c.high;
  }
  Random random;
  random.seed(36000.5);
  // The upper bound is strict because a draw of exactly 1 would lead to high + 1, one past the
  // range.
  for (int k = 0; k < 10000; ++k) {
    double u = random.uniform();
    ASSERT_GE(u, 0.0);
    ASSERT_LT(u, 1.0);
  }
}

}  // namespace
}  // namespace kiro::sort_bars
