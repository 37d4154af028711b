/*
 * Compares each moving point with each fixed point in a nested loop and hands what lies within the
 * orb to the hit list. A hit the list accepts updates the count on the screen and gets its text
 * line. Passes share one HitList and add to it, so the caller resets the count before the first
 * pass, not between passes.
 */
#include "results/aspect_search.h"

#include <span>

#include "engine/angles.h"

namespace kiro::results {
namespace {

// The counter as "## ": two digits right-aligned and a blank.
std::string counter_text(int n) {
  // 7 gives " 7 " and 12 gives "12 "; from 100 on the text grows by a column.
  std::string s = std::to_string(n);
  if (s.size() < 2) s = " " + s;
  return s + " ";
}

}  // namespace

void find_direction_aspects(pc::Screen& screen, ChartState& chart, const NameTables& names,
                            const DirectedLongitudes& directed, const DirectionSearch& search,
                            HitList& hits) {
  const std::string& moving_letter = names.ChartLabels[search.moving_chart];
  const std::string& fixed_letter = names.ChartLabels[search.fixed_chart];
  const SearchProgress& progress = search.progress;
  screen.locate(progress.row, progress.column);
  screen.cursor_on(true);
  screen.color(7, 0);
  screen.print("WORKING ASPECTS  " + moving_letter + "/" + fixed_letter +
               fn_blanks(progress.trailing_blanks));
  // If 12 hits stand at the start and the counter reaches 15, a count of this pass shows 3, while
  // a base of 0 shows 15.
  const int counted_before = progress.count_this_pass ? hits.counter : progress.count_base;

  // The span ends after the aspect angles, so further entries of the table are not searched.
  const std::span<const double> angles(names.AspectAngles.data(), kAspectAngleCount);
  const auto& moving =
      directed.at(static_cast<size_t>(directed_row(search.moving_chart, search.direction)));
  for (int m = search.m1; m <= search.m2; ++m) {
    for (int c = search.c1; c <= search.c2; ++c) {
      // Equal numbers are skipped even when the two charts differ. With points 1 to 18 on both
      // sides 306 pairs remain.
      if (c == m) continue;
      const double fixed_lon = chart.positions.LON(search.fixed_chart, c);
      const double diff = angle_difference(fixed_lon, moving[m]);
      const int a = first_aspect_within_orb(diff, search.orb, angles);
      if (a < 0) continue;
      const double angle = angles[a];
      const double value = signed_orb_minutes(diff, angle, search.direction);
      // A hit the list turns down leaves the shown count alone and gets no line.
      if (!record_aspect_hit(hits, value, search.capacity)) continue;
      screen.locate(progress.row, progress.counter_column);
      screen.print(counter_text(hits.counter - counted_before));
      // Must follow record_aspect_hit directly: it is given the list but no entry number.
      format_aspect_line(hits,
                         AspectLineText{.moving_lon = moving[m],
                                        .fixed_lon = fixed_lon,
                                        .mover = m,
                                        .fixed = c,
                                        .moving_letter = moving_letter,
                                        .fixed_letter = fixed_letter,
                                        .signed_angle = SGN(diff) * angle,
                                        .mark = search.marks[search.direction],
                                        .value = value},
                         chart.angle, names, search.orb_text);
    }
  }
  // Stored even when nothing was found. This is the running total over the passes so far, not the
  // hits of this one.
  hits.count_slots.at(static_cast<size_t>(search.count_slot)) = hits.counter;
}

}  // namespace kiro::results
