/*
 * Six ascending sorts of whole bar records by length, working in place on bars 1 to the count.
 * Each change to the table is followed at once by display calls, so the picture stays in step and
 * the tones set the pace. Heap sort is built from the two sifts, while quick sort alone draws
 * random numbers and calls itself.
 */
#include "programs/sort_bars/sorts.h"

namespace kiro::sort_bars {

void sort_insertion(BarTable& bars, BarDisplay& display) {
  const int n = bars.count();
  for (int i = 2; i <= n; ++i) {
    const SortBar spare = bars[i];
    const short t = spare.length;
    int j = i;
    for (; j >= 2; --j) {
      // Stopping at an equal length keeps ties in order. With 5, 8, 3 and i = 3, the 8 and the 5
      // move down one row and j ends at 1.
      if (bars.length(j - 1) <= t) break;
      bars[j] = bars[j - 1];
      display.draw_bar(j);
      display.show_elapsed_time(j);
    }
    bars[j] = spare;
    display.draw_bar(j);
    display.show_elapsed_time(j);
  }
}

void sort_bubble(BarTable& bars, BarDisplay& display) {
  int limit = bars.count();
  int last = 0;
  do {
    last = 0;
    for (int j = 1; j <= limit - 1; ++j) {
      if (bars.length(j) > bars.length(j + 1)) {
        bars.exchange(j, j + 1);
        display.swap_bars_shown(j, j + 1);
        last = j;
      }
    }
    // Bars beyond the last swap are in place: a last swap at j = 5 makes the next pass end with
    // the pair 4 and 5.
    limit = last;
  } while (last != 0);
}

void heap_sift_up(BarTable& bars, BarDisplay& display, int i) {
  while (i != 1) {
    const int parent = i / 2;
    if (bars.length(i) <= bars.length(parent)) return;
    bars.exchange(parent, i);
    display.swap_bars_shown(parent, i);
    i = parent;
  }
}

void heap_sift_down(BarTable& bars, BarDisplay& display, int m) {
  int i = 1;
  for (;;) {
    int child = 2 * i;
    if (child > m) return;
    if (child + 1 <= m && bars.length(child + 1) > bars.length(child)) ++child;
    if (bars.length(i) >= bars.length(child)) return;
    bars.exchange(i, child);
    display.swap_bars_shown(i, child);
    i = child;
  }
}

void sort_heap(BarTable& bars, BarDisplay& display) {
  const int n = bars.count();
  for (int i = 2; i <= n; ++i) heap_sift_up(bars, display, i);
  for (int i = n; i >= 2; --i) {
    bars.exchange(1, i);
    display.swap_bars_shown(1, i);
    // The longest bar left now stands at i, so the heap ends at i - 1 and the sorted tail stays
    // untouched.
    heap_sift_down(bars, display, i - 1);
  }
}

void sort_exchange(BarTable& bars, BarDisplay& display) {
  const int n = bars.count();
  for (int i = 1; i <= n; ++i) {
    int smallest = i;
    for (int j = i + 1; j <= n; ++j) {
      if (bars.length(j) < bars.length(smallest)) {
        smallest = j;
        display.show_elapsed_time(j);
      }
    }
    if (i < smallest) {
      bars.exchange(i, smallest);
      display.swap_bars_shown(i, smallest);
    }
  }
}

void sort_shell(BarTable& bars, BarDisplay& display) {
  const int n = bars.count();
  for (int gap = n / 2; gap > 0; gap /= 2) {
    int limit = n - gap;
    int last = 0;
    do {
      last = 0;
      for (int j = 1; j <= limit; ++j) {
        if (bars.length(j) > bars.length(j + gap)) {
          bars.exchange(j, j + gap);
          display.swap_bars_shown(j, j + gap);
          last = j;
        }
      }
      // Pairs past the last swap are settled for this gap: with gap 10 and a last swap at 20, the
      // next pass ends at j = 10.
      limit = last - gap;
    } while (last != 0);
  }
}

void sort_quick(BarTable& bars, BarDisplay& display, Random& random, int low, int high) {
  if (low >= high) return;
  if (high - low == 1) {
    if (bars.length(low) > bars.length(high)) {
      bars.exchange(low, high);
      display.swap_bars_shown(low, high);
    }
    return;
  }
  const int r = random_int(random, low, high);
  bars.exchange(high, r);
  display.swap_bars_shown(high, r);
  // The pivot waits at high, since the scan from above passes equal lengths. Both scans meet at a
  // longer bar or at high itself, so the closing exchange keeps the halves divided.
  const short pivot = bars.length(high);
  int i = low;
  int j = high;
  do {
    // Every pass scans again from both ends.
    i = low;
    j = high;
    while (i < j && bars.length(i) <= pivot) ++i;
    while (j > i && bars.length(j) >= pivot) --j;
    if (i < j) {
      bars.exchange(i, j);
      display.swap_bars_shown(i, j);
    }
  } while (i < j);
  // The pivot goes to its place i.
  bars.exchange(i, high);
  display.swap_bars_shown(i, high);
  if (i - low < high - i) {
    sort_quick(bars, display, random, low, i - 1);
    sort_quick(bars, display, random, i + 1, high);
  } else {
    sort_quick(bars, display, random, i + 1, high);
    sort_quick(bars, display, random, low, i - 1);
  }
}

}  // namespace kiro::sort_bars
