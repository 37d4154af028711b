// The bars of the sorting demonstration: one record per bar, the table the sorts reorder, the
// display the sorts make every move visible through, and the random numbers for the
// permutation and the quick sort's pivot.
#pragma once

#include <random>
#include <string>
#include <vector>

namespace kiro::sort_bars {

// Bars are drawn from column 1, at most this wide.
inline constexpr int kBarWidth = 43;
// Upper half block, code page 437: the bars are rows of it.
inline constexpr char kBarChar = '\xdf';

// One bar: its length is the sort key; the sorts move whole records.
struct SortBar {
  short length = 0;
  short colour = 0;
  std::string text;  // length characters 223, padded with blanks to kBarWidth
};

// The bar of a length, coloured (length modulo the colour count) + 1 on a colour display and
// in the colour count itself (2) on a monochrome one.
SortBar make_bar(int length, int colour_count);

// Bars 1 to count, entry i shown on screen row i.
class BarTable {
 public:
  explicit BarTable(int count = 0) : entries_(static_cast<size_t>(count) + 1) {}

  int count() const { return static_cast<int>(entries_.size()) - 1; }
  SortBar& operator[](int i) { return entries_[static_cast<size_t>(i)]; }
  const SortBar& operator[](int i) const { return entries_[static_cast<size_t>(i)]; }
  short length(int i) const { return (*this)[i].length; }
  // Swaps the two whole records.
  void exchange(int a, int b) { std::swap((*this)[a], (*this)[b]); }

 private:
  std::vector<SortBar> entries_;  // entry 0 unused
};

// What the sorts show of their work. Every call also sounds a tone that lasts the pause, so
// the calls set the pace of the demonstration.
class BarDisplay {
 public:
  virtual ~BarDisplay() = default;
  // Redraws the bar of one row.
  virtual void draw_bar(int row) = 0;
  // Redraws bars a and b, then shows the time with the tone of row a.
  virtual void swap_bars_shown(int a, int b) = 0;
  // Shows the running time and sounds the tone of the row.
  virtual void show_elapsed_time(int row) = 0;
};

// Uniform random numbers in [0, 1), seeded once from the timer.
class Random {
 public:
  virtual ~Random() = default;
  void seed(double timer_seconds);
  virtual double uniform();

 private:
  std::mt19937 engine_;
};

// The integer part of u × (high − low + 1), plus low.
int random_int(Random& random, int low, int high);

}  // namespace kiro::sort_bars
