/*
 * Directs the points of a chart to the date of one event and collects the aspects they form. An
 * event function computes the directed positions first, since the aspect search reads them from
 * the shared state, and then searches one or more pairings. Hits of successive events go into one
 * list, with the running total stored for each event.
 */
#include "programs/dual_test/dual_test.h"

#include "engine/angles.h"
#include "radix_epoch/orb_text.h"
#include "results/aspect_search.h"

namespace kiro::dual_test {

using namespace radix_epoch;
using namespace results;

namespace {

constexpr int kEventNumberColumn = 6;
constexpr int kProgressColumn = 16;
constexpr int kProgressWidth = 50;
constexpr int kPairingRows = 4;  // R/R, R/E, E/R, E/E

// The event number as "##.EVENT:".
std::string event_number_label(int i) {
  // One-digit numbers get a leading blank to keep the column: 7 gives \" 7.EVENT:\", 12 gives
  // \"12.EVENT:\".
  std::string n = std::to_string(i);
  if (n.size() < 2) n = " " + n;
  return n + ".EVENT:";
}

void show_event_number(pc::Screen& screen, int i) {
  screen.locate(kProgressRow, kEventNumberColumn);
  screen.cursor_on(false);
  screen.print(event_number_label(i));
}

void blank_progress_rows(pc::Screen& screen, int rows) {
  for (int r = 0; r < rows; ++r) {
    screen.locate(kProgressRow + r, kProgressColumn);
    screen.print(fn_blanks(kProgressWidth));
  }
}

}  // namespace

std::string dual_test_orb_text(double value) {
  return (value > 0 ? "-" : " ") + radix_epoch::format_fixed2(value) + "'";
}

void compute_directed_positions(DualTestState& s, int i, int d) {
  double& arc = s.arc.at(static_cast<size_t>(d));
  // Days since the chart's own JD0 times the rate: radix and epoch get different arcs for the same
  // event, and an event before JD0 gives a negative arc.
  arc = (s.events.day_of(i) - s.desk.chart.record(d).jd0) * kNaibodRate;
  direct_chart_points(s.desk.chart, d, arc, s.directed);
}

void find_direction_aspects(pc::Screen& screen, DualTestState& s, int d, int c,
                            const PointRanges& ranges) {
  // 2d + c numbers the pairings from 0 to 3, so epoch to radix (d = 1, c = 0) is 2; row_step turns
  // that number into a distance in rows.
  const int row = kProgressRow + static_cast<int>((2 * d + c) * s.row_step());
  // Direct and converse hits share one count base, so the count shown covers both.
  for (int f = kDirect; f <= kConverse; ++f) {
    results::find_direction_aspects(
        screen, s.desk.chart, s.desk.names, s.directed,
        DirectionSearch{.moving_chart = d,
                        .direction = f,
                        .fixed_chart = c,
                        .m1 = ranges.m1,
                        .m2 = ranges.m2,
                        .c1 = ranges.c1,
                        .c2 = ranges.c2,
                        .orb = s.run.orb,
                        .progress = {.row = row, .count_base = s.pairing_start},
                        .capacity = kDualTestHits,
                        .orb_text = dual_test_orb_text},
        s.hits);
  }
}

void dual_test_event(pc::Screen& screen, DualTestState& s, int i) {
  s.header.title = kDualTestTitle;
  show_event_number(screen, i);
  blank_progress_rows(screen, kPairingRows);
  s.pairing_start = s.hits.counter;
  if (!s.charts.both) {
    const int k = s.K0();
    compute_directed_positions(s, i, k);
    find_direction_aspects(screen, s, k, k, kAllPoints);
  } else {
    for (int d = kChartRadix; d <= kChartEpoch; ++d) {
      // Done once for each moving chart, because both fixed charts are compared with the same
      // directed points. The next moving chart overwrites them.
      compute_directed_positions(s, i, d);
      for (int c = kChartRadix; c <= kChartEpoch; ++c) {
        find_direction_aspects(screen, s, d, c, kAllPoints);
        s.pairing_start = s.hits.counter;
      }
    }
  }
  // This is a running total, not the event's own number: from an empty list, events with 4 and 3
  // hits store 4 and 7, and the difference gives the second event's hits.
  s.events.hits_of(i) = s.hits.counter;
}

void correction_event(pc::Screen& screen, DualTestState& s, int i) {
  s.header.title = kCorrectionTitle;
  show_event_number(screen, i);
  // One row is enough, since only chart K0 is directed to itself here.
  blank_progress_rows(screen, 1);
  s.pairing_start = s.hits.counter;
  const int k = s.K0();
  compute_directed_positions(s, i, k);
  const double combination = s.run.combination;
  // The answer for both ways passes this test and the next one. The pairing start stays put
  // between them, so the count goes on through both searches.
  if (combination == kPlanetsToCusps || combination == kBothWays) {
    find_direction_aspects(screen, s, k, k, kPlanetsToCuspRanges);
  }
  if (combination == kCuspsToPlanets || combination == kBothWays) {
    find_direction_aspects(screen, s, k, k, kCuspsToPlanetRanges);
  }
  s.events.hits_of(i) = s.hits.counter;
}

}  // namespace kiro::dual_test
