/*
 * Moves the points of the solar returns to the event and searches the moved points for aspects to
 * the natal charts. solar_directions_positions fills DIR and must have run for the current solar.n
 * before solar_directions_search, which reads DIR but does not fill it. The search clears the
 * shared hit list, lets the driver run a pass for each pairing of natal chart, return source and
 * direction kind, then sorts and lists the hits. Each pass records a hit first and writes its text
 * second, into the slot the recording chose.
 */
#include "programs/solar_return/solar_directions.h"

#include <cmath>
#include <span>

#include "engine/angle_format.h"
#include "engine/angles.h"
#include "engine/names.h"
#include "engine/units.h"
#include "platform/files.h"
#include "programs/solar_return/aspect_listing.h"
#include "prompts/orb_question.h"
#include "prompts/please_wait.h"
#include "radix_epoch/event_list.h"
#include "radix_epoch/orb_text.h"

namespace kiro::solar_return {

using namespace prompts;
using namespace radix_epoch;
using namespace results;

namespace {

constexpr int kPassRowBase = 6;  // pass p on row 6 + p
constexpr int kPassColumn = 16;
constexpr int kPassCountColumn = 47;
constexpr int kEventNumberRow = 7;
constexpr int kEventNumberColumn = 6;
constexpr int kAngleWidth = 4;
constexpr int kOrbRow = 8;
constexpr int kOutputRow = 11;
constexpr int kQuestionColumn = 15;

const std::string kAngleMark = std::string(1, kDegreeSign) + " ";

// "## ": two digits right-aligned and a blank.
std::string count_text(int n) {
  // 7 gives " 7 " and 12 gives "12 ", so the count stays in place as it grows; from 100 on the
  // text is one character longer.
  std::string s = std::to_string(n);
  if (s.size() < 2) s = " " + s;
  return s + " ";
}

// The last `width` characters of a blank and the PC's decimal text of x, right-aligned in
// `width` (an angle of 0 keeps the column of the others).
std::string last_chars(double x, size_t width) {
  const std::string s = " " + pc::number_text(x);
  return s.size() > width ? s.substr(s.size() - width) : std::string(width - s.size(), ' ') + s;
}

}  // namespace

// With the birth at day 1000 and the event at 1400, the mirrored event is 2 * 1000 - 1400 = 600. A
// current return at 1350 gives 1400 - 1350 = 50 days, and a prenatal one at 650 gives 600 - 650 =
// -50. A negative difference is therefore normal for prenatal returns.
void solar_directions_positions(const DeskState& state, SolarReturnState& solar) {
  const double event = solar.events.day[static_cast<size_t>(solar.n)];
  SolarDirections& d = solar.directions;
  for (int k = solar.charts.first(); k <= solar.charts.last(); ++k) {
    const double mirrored = 2 * birth_instant(state.chart.record(k)) - event;
    d.diff_days[static_cast<size_t>(return_index(k, kCurrent))] =
        event - solar.returns[static_cast<size_t>(return_index(k, kCurrent))].exact;
    d.diff_days[static_cast<size_t>(return_index(k, kPrenatal))] =
        mirrored - solar.returns[static_cast<size_t>(return_index(k, kPrenatal))].exact;
  }
  for (int k = solar.charts.first(); k <= solar.charts.last(); ++k) {
    for (int j = kCurrent; j <= kPrenatal; ++j) {
      const auto r = static_cast<size_t>(return_index(k, j));
      d.years[r] = d.diff_days[r] / kDaysPerSolarYear;
      for (int p = 1; p < kReturnPoints; ++p) {
        const ReturnPoint& point = solar.positions[r][static_cast<size_t>(p)];
        // The motion enters without its sign, so a retrograde point is moved the same way as a
        // direct one. The sign of the years does count: with negative years PRO lowers the
        // longitude and RE raises it.
        const double move = d.years[r] * std::fabs(point.travel);
        // Values of 360 and above stay as they are; the search reduces the differences.
        double& pro = d.DIR(j, k, p);
        // pro and re are references into DIR, so the correction below 0 changes the stored values.
        // For 50 days and a travel of 1 degree the move is 50 / 365.24 = 0.137: a point at 0.05
        // gets RE -0.087, stored as 359.913, while one at 359.9 gets PRO 360.037 and keeps it.
        double& re = d.DIR(j + 2, k, p);
        pro = point.lon + move;
        re = point.lon - move;
        if (pro < 0) pro += kFullTurn;
        if (re < 0) re += kFullTurn;
      }
    }
  }
}

// Call this only right after record_aspect_hit has accepted a hit: hits.recorded names the slot,
// and a call at another time would overwrite the text of an older hit.
void aspect_hit_text(HitList& hits, const SolarHitText& hit, AngleFormat& angle,
                     const NameTables& names) {
  AspectHit& h = hits.at(hits.recorded);
  format_angle(angle, hit.directed, hit.mover, names);
  std::string line = angle.texts.decimal_minutes + "/";
  format_angle(angle, hit.natal, hit.fixed, names);
  line += angle.texts.decimal_minutes + "  ";
  line += names.PointNames[static_cast<size_t>(hit.mover)] + "/" +
          names.PointNames[static_cast<size_t>(hit.fixed)] + "   ";
  line += std::string(kDirectionLabels[static_cast<size_t>(hit.kind)]) +
          names.ChartLabels[static_cast<size_t>(hit.return_source)] + " / " +
          names.ChartLabels[static_cast<size_t>(hit.natal_chart)] + "   ";
  line += last_chars(hit.signed_angle, kAngleWidth) + kAngleMark + "  ";
  // A value above 0 gets "-" before it; zero and negative values get a blank.
  line += (hit.value > 0 ? "-" : " ") + format_fixed2(hit.value) + "' ";
  h.line = line;
  h.mover = names.PointNames[static_cast<size_t>(hit.mover)];
  h.fixed = names.PointNames[static_cast<size_t>(hit.fixed)];
}

void working_aspects_solar(pc::Screen& screen, DeskState& state, SolarReturnState& solar, int p,
                           int k, int kr, int i) {
  const NameTables& names = state.names;
  HitList& hits = solar.hits.list;
  const SearchSettings& search = solar.search;
  const int row = kPassRowBase + p;
  screen.locate(row, kPassColumn);
  screen.cursor_on(true);
  screen.color(7, 0);
  screen.print("WORKING ASPECTS  " + std::string(kDirectionLabels[static_cast<size_t>(i)]) +
               names.ChartLabels[static_cast<size_t>(kr)] + "/" +
               names.ChartLabels[static_cast<size_t>(k)] + "  ");
  // The counter runs on through all passes, so its start is kept to show this pass alone: 37 at
  // the start and 40 now shows " 3 ".
  const int pass_start = hits.counter;
  const std::span<const double> angles(names.AspectAngles.data(), kAspectAngleCount);
  for (int b = search.m1; b <= search.m2; ++b) {
    const double directed = solar.directions.DIR(i, kr, b);
    for (int c = search.c1; c <= search.c2; ++c) {
      if (c == kPointFortune) continue;
      const double natal = state.chart.positions.LON(k, c);
      const double diff = angle_difference(natal, directed);
      for (double a : angles) {
        // Both sides of the exact angle count, and the orb is in degrees. With an orb of 1, a
        // difference of -119.4 is 0.6 from 120 and passes; 121.2 is 1.2 away and does not. The
        // loop goes on after a hit, so a wide orb can give one pair several hits.
        if (std::fabs(std::fabs(diff) - a) > search.orb) continue;
        const double value = signed_orb_minutes(diff, a, kr);
        // A full list keeps only the hits closer than its farthest.
        if (!record_aspect_hit(hits, value)) continue;
        // Reached only for a recorded hit. A refused one has no slot of its own, so neither the
        // count nor a text may be written for it.
        screen.locate(row, kPassCountColumn);
        screen.print(count_text(hits.counter - pass_start));
        // The angle takes the sign of the difference, so -119.4 near 120 is passed on as -120,
        // while the directed and natal longitudes go in unchanged.
        aspect_hit_text(hits,
                        {.directed = directed,
                         .natal = natal,
                         .mover = b,
                         .fixed = c,
                         .kind = i,
                         .return_source = kr,
                         .natal_chart = k,
                         .signed_angle = SGN(diff) * a,
                         .value = value},
                        state.chart.angle, names);
      }
    }
  }
}

void solar_aspect_search_driver(pc::Screen& screen, DeskState& state, SolarReturnState& solar) {
  screen.color(7, 0);
  prompts::show_please_wait_screen(screen, kSearchWaitRow);
  screen.locate(kEventNumberRow, kEventNumberColumn);
  screen.cursor_on(false);
  screen.print(event_number_text(solar.n) + ".EVENT:");
  // Raised before each call, so the first pass is 1 and stands on row 7, beside the event number;
  // sixteen passes reach row 22.
  int pass = 0;
  const NatalCharts& charts = solar.charts;
  for (int k = charts.first(); k <= charts.last(); ++k) {
    // The returns of each natal chart are compared with both natal charts when both are in use,
    // not just with their own.
    for (int kr = charts.first(); kr <= charts.last(); ++kr) {
      for (int i = 0; i < kDirectionKinds; ++i)
        working_aspects_solar(screen, state, solar, ++pass, k, kr, i);
    }
  }
  // This is the list's whole counter, so it is the event's count only if the list was empty when
  // the driver started; solar_directions_search clears it first.
  solar.hits.count[static_cast<size_t>(solar.n)] = solar.hits.list.counter;
}

void ask_orbis_and_output(pc::Machine& machine, SearchSettings& search) {
  search.orb_minutes = prompts::ask_orb_minutes(
      machine, {.row = kOrbRow, .column = kQuestionColumn, .hide_cursor = true});
  // The search compares degrees: 30 minutes become 0.5.
  search.orb = search.orb_minutes / kMinutesPerDegree;
  search.print_mode = prompts::ask_screen_or_print(machine, kOutputRow, kQuestionColumn, false);
}

void solar_directions_search(pc::Machine& machine, DeskState& state, SolarReturnState& solar) {
  solar.listing = aspect_listing_header(state, solar);
  // Orb minutes of 0 mean not yet asked. Once typed, the orb and the output choice serve the later
  // events too.
  if (solar.search.orb_minutes == 0) ask_orbis_and_output(machine, solar.search);
  double& listed = solar.events.aspects_listed[static_cast<size_t>(solar.n)];
  // An event already listed ends here with the hit list untouched, but its header texts have been
  // set again above.
  if (listed == 1) return;
  clear_aspect_hits(solar.hits.list);
  solar_aspect_search_driver(machine.screen(), state, solar);
  // Records which event the list now belongs to, since the next search overwrites the same list.
  solar.hits.event = solar.n;
  sort_aspect_hits(solar.hits.list, solar.hits.list.counter);
  if (solar.search.print_mode == prompts::Output::Printer) {
    prompts::show_please_wait_screen(machine.screen(), kWaitRow);
    print_solar_aspects(machine.printer(), state, solar);
  } else {
    show_solar_aspects(machine, state, solar);
  }
  // Set last through the reference into solar.events, so the event counts as listed only after its
  // listing has been shown or printed.
  listed = 1;
}

}  // namespace kiro::solar_return
