// What KIRO_8 keeps beside the desk's state for the whole run: the natal charts that take
// part, the list of events, the solar returns of the event being worked on with the positions
// of their charts, the solar directions, the search settings with the hit list, and the texts
// that the listings leave for the next printout.
#pragma once

#include <array>
#include <string>

#include "engine/chart_state.h"
#include "prompts/orb_question.h"
#include "radix_epoch/event_list.h"
#include "radix_epoch/natal_charts.h"
#include "results/hit_list.h"

namespace kiro::solar_return {

// Return r = 2K + j of natal chart K (0 radix, 1 epoch) and kind j (0 current, 1 prenatal) is
// return chart 4 + r.
inline constexpr int kReturnCount = 4;
inline constexpr int kFirstReturnChart = 4;
inline constexpr int kCurrent = 0;
inline constexpr int kPrenatal = 1;
// Points of a return chart: 1 to 10 the Sun to Pluto, 11 the mean node; 0 is unused.
inline constexpr int kReturnPoints = 12;
// Directions i: 0 PRO-curr., 1 PRO-pren., 2 RE-curr., 3 RE-pren.
inline constexpr int kDirectionKinds = 4;

inline int return_index(int k, int j) {
  return 2 * k + j;
}
inline int return_chart(int r) {
  return kFirstReturnChart + r;
}
// The natal chart of return chart c, and its kind.
inline int natal_of_chart(int c) {
  return (c - kFirstReturnChart) / 2;
}
inline int kind_of_chart(int c) {
  return c % 2;
}

// One solar return of the event being worked on.
struct SolarReturn {
  double approx = 0;      // Julian day where the exact search starts
  double precession = 0;  // degrees; negative for a prenatal return
  double exact = 0;       // Julian day of the return, ephemeris time
  short steps = 0;        // of the exact search
  bool met = false;       // the exact search met its tolerance: the Sun stands on its target
  std::string date_text;  // the day of the return, blank-padded ("5/17/1990" after a blank)
  std::string precession_text;
};

// A point of a return chart: apparent longitude and latitude in degrees, and the daily motion
// in longitude.
struct ReturnPoint {
  double lon = 0;
  double lat = 0;
  double travel = 0;
};
using ReturnPositions = std::array<std::array<ReturnPoint, kReturnPoints>, kReturnCount>;

// The directed longitudes DIR(i, Kr, p) of the returns of natal chart Kr, with the days D(r)
// and years Y(r) from each return to its event.
struct SolarDirections {
  std::array<double, kReturnCount> diff_days{};
  std::array<double, kReturnCount> years{};
  std::array<std::array<std::array<double, kReturnPoints>, 2>, kDirectionKinds> dir{};

  double& DIR(int i, int kr, int p);
  double DIR(int i, int kr, int p) const;
};

// The settings of the aspect search, kept for the whole run.
struct SearchSettings {
  double orb_minutes = 0;                                // as typed; 0 until first asked
  double orb = 0;                                        // degrees
  prompts::Output print_mode = prompts::Output::Screen;  // where the aspect search's hits go
  // The moving points and the chart points of the combination; 0 to 0 until one is chosen.
  int m1 = 0, m2 = 0;
  int c1 = 0, c2 = 0;
};

// The hit list of the last search with the hit count of each event.
struct SolarHits {
  results::HitList list;
  std::array<short, radix_epoch::kEventSlots> count{};
  // The event whose search the list holds; 0 before the first search.
  short event = 0;
};

// The headings of the current event.
struct EventHeading {
  std::string date_line;      // "EVENT DATE : " + date
  std::string short_heading;  // number + ".EVENT : " + kind
  std::string long_heading;   // number + ".EVENT [ " + date + "] : " + kind
};

// The title and the three header texts that the aspect search and the return listings set,
// and that the printout of the natal positions prints.
struct ListingHeader {
  std::string title;
  std::array<std::string, 3> text;
};

struct SolarReturnState {
  radix_epoch::NatalCharts charts;
  radix_epoch::EventList events;
  short n = 0;  // the current event
  EventHeading heading;
  std::array<SolarReturn, kReturnCount> returns;
  ReturnPositions positions{};
  SolarDirections directions;
  SearchSettings search;
  SolarHits hits;
  ListingHeader listing;
  // 1 right after the aspects were printed from the result menu.
  double hardcopy = 0;
};

// Birth instant of a natal chart, Julian days: JD0 + UT / 24 (DELTA T left out).
double birth_instant(const ChartRecord& chart);

// The tables of one event back to zeros and empty texts: the returns, their positions and the
// directions.
void clear_listing_arrays(SolarReturnState& solar);

// The length of the list the viewer, the printout and the search by body show for event n:
// its hit count while the list holds its search, none after another event was searched.
int listed_hit_count(const SolarReturnState& solar, int n);

}  // namespace kiro::solar_return
