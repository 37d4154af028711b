// The six sorts of the demonstration. Each orders bars 1 to count of the table ascending by
// length and shows every move through the display; the order of comparisons, exchanges and
// display calls is what the user sees and hears, so it is part of each algorithm.
#pragma once

#include "programs/sort_bars/bars.h"

namespace kiro::sort_bars {

// Key I: each bar in turn moves down past the longer ones, every shifted bar redrawn and
// sounded, and the bar itself redrawn and sounded where it lands (also when it stays).
void sort_insertion(BarTable& bars, BarDisplay& display);

// Key B: passes of neighbour exchanges, each pass ending at the last exchange of the one before.
void sort_bubble(BarTable& bars, BarDisplay& display);

// Key H: a heap with the longest bar at the top, then the top exchanged with the last unsorted
// bar n − 1 times.
void sort_heap(BarTable& bars, BarDisplay& display);
// Moves bar i up the heap while it is longer than its parent.
void heap_sift_up(BarTable& bars, BarDisplay& display, int i);
// Moves the top bar down the heap of bars 1 to m while a child is longer.
void heap_sift_down(BarTable& bars, BarDisplay& display, int m);

// Key E, a selection sort: every new minimum found sounds (nothing is redrawn), then the
// minimum is exchanged into place.
void sort_exchange(BarTable& bars, BarDisplay& display);

// Key S: bubble passes over bars a gap apart, the gap halved from count \ 2 down to 1.
void sort_shell(BarTable& bars, BarDisplay& display);

// Key Q over bars low to high: a random pivot moved to high, partition scans that restart from
// both ends after every exchange, and the smaller part sorted first. Two bars are ordered by one
// comparison, without a pivot.
void sort_quick(BarTable& bars, BarDisplay& display, Random& random, int low, int high);

}  // namespace kiro::sort_bars
