/*
 * Finds when the Moon crosses quarter points around two operational instants and scales each find
 * back to a date in the life. The run saves the event's UT and enters the loop; the sub-menu
 * computes the operational dates and sets tert.select; the listing derives the precession,
 * searches both returns into tert.points and leaves the choice of what follows to the footer menu.
 * Later steps read what earlier ones left in tert and state.chart, so this order has to be kept.
 */
#include "programs/tertiary_lunar_return/tert_returns.h"

#include <cmath>
#include <vector>

#include "desk/chart_files.h"
#include "desk/key_input.h"
#include "desk/listings.h"
#include "engine/angle_format.h"
#include "engine/angles.h"
#include "engine/calendar.h"
#include "engine/chart_time.h"
#include "engine/key_bar.h"
#include "engine/moon_longitude.h"
#include "engine/return_search.h"
#include "engine/sidereal.h"
#include "engine/units.h"
#include "engine/usable_numbers.h"
#include "programs/tertiary_lunar_return/tert_charts.h"
#include "prompts/wait_prompt.h"

namespace kiro::tertiary_lunar_return {
namespace {

constexpr double kQuarter = 90;
constexpr char kPlusMinus = static_cast<char>(241);

// The sub-menu screen.
constexpr int kDatesCaptionColumn = 23;
constexpr const char* kDatesCaption = "DATE          TIME                DATE          TIME";
constexpr int kKeyLabelColumn = 7;
constexpr int kCurrentColumn = 15;
constexpr int kPrenatalColumn = 48;
constexpr int kChoiceRow = 12;
constexpr int kChoiceColumn = 23;

// The listing screen.
constexpr int kListingRuleRow = 6;
constexpr int kKeyDateColumn = 27;
constexpr int kOperationalCaptionColumn = 58;
constexpr int kBottomRuleRow = 20;
constexpr int kBottomRuleColumn = 6;
constexpr int kBottomRuleWidth = 71;
constexpr int kProgressRow = 21;
// Progress of return r, point i: the label at column 37r + 7, the phase and counter at
// column 37r + 11i + 14.
constexpr int kProgressReturnStep = 37;
constexpr int kProgressLabelColumn = 7;
constexpr int kProgressPointStep = 11;
constexpr int kProgressPhaseColumn = 14;
constexpr int kProgressBlanks = 72;
// The event row is 9 or 15, and the from and to rows come two and three below it: 11 and 12, or 17
// and 18, above the bottom rule on row 20.
constexpr int kReturnRowBase = 9;  // row of return r: 6r + 9
constexpr int kReturnRowStep = 6;
constexpr int kReturnLabelColumn = 9;
constexpr int kEventColumn = 15;
constexpr int kEventEnteredColumn = 55;
constexpr int kReturnRuleWidth = 13;
constexpr int kPointLabelColumn = 16;
constexpr int kFoundDateColumn = 23;
constexpr int kFoundTimeColumn = 36;
constexpr int kPhaseColumn = 46;
constexpr int kOperationalDateColumn = 55;
constexpr int kOperationalTimeColumn = 68;

// x with the date and time texts of `hours` after 0h of the day `day`.
DatedInstant dated(DeskState& state, double x, double day, double hours) {
  const ChartDateTime shown = chart_date_time(state.chart.angle, day, hours, state.names);
  return {x, shown.date, shown.time};
}

std::string sign_or_blank_text(DeskState& state, double degrees) {
  format_angle(state.chart.angle, degrees, state.chart.point, state.names);
  return state.chart.angle.texts.sign_or_blank;
}

size_t key_index(short select) {
  return select == kSelectTert2 ? 1 : 0;
}

// "LONG : " and "LAT  : " of the event's place, which the return charts show as theirs.
void set_event_place_texts(DeskState& state) {
  ChartRecord& event = state.chart.record(kChartEvent);
  state.chart.point = 0;
  event.long_display = "LONG : " + sign_or_blank_text(state, event.longitude);
  event.lat_display = "LAT  : " + sign_or_blank_text(state, event.latitude);
}

void show_sub_menu(pc::Screen& s, DeskState& state, const TertiaryLunarReturnState& tert) {
  const ChartRecord& event = state.chart.record(kChartEvent);
  state.listing = {};
  state.listing.title = "LUNAR RETURN , Sid.        SUB-MENU";
  state.listing.left = {state.event_date_label, state.event_time_label};
  state.listing.middle = {event.long_display, event.lat_display};
  state.view_mode = kViewPositions;
  show_listing_header(s, state);
  s.tab(kDatesCaptionColumn);
  s.print_line(kDatesCaption);
  s.tab(kListingColumn);
  s.print_line(fn_rule_single(kListingRuleWidth));
  for (size_t j = 0; j < kTertKeys.size(); ++j) {
    const DatedInstant& current = tert.operational[j][kCurrent];
    const DatedInstant& prenatal = tert.operational[j][kPrenatal];
    s.tab(kKeyLabelColumn);
    s.print(kTertKeys[j].label);
    s.tab(kCurrentColumn);
    s.print("curr. " + current.date + "    " + current.time);
    s.tab(kPrenatalColumn);
    s.print_line("pren. " + prenatal.date + "    " + prenatal.time);
  }
  s.locate(kChoiceRow, kChoiceColumn);
  s.cursor_on(false);
  bar_label(s, " TERT 1 = 1 ", 1, 3, "   ");
  bar_label(s, " TERT 2 = 2 ", 0, 3, "   ");
  bar_label(s, " MENU ---> M ", 6, 3, "");
}

// The data the operational instants are made of: the dates and times of the base chart and of
// the event.
std::vector<InstantData> operational_sources(const DeskState& state,
                                             const TertiaryLunarReturnState& tert) {
  const int b = state.base_chart;
  // After a cast this record holds the current return's UT, so the event's own is put back from
  // tert.
  InstantData event = without_delta_t(event_instant_data(state.chart.record(kChartEvent)));
  event.ut = tert.event_ut;
  return {without_delta_t(chart_instant_data(state.chart.record(b), b)), event};
}

// The header of the listing and its captions, rows 1 to 8.
void show_listing_frame(pc::Screen& s, DeskState& state, const TertiaryLunarReturnState& tert) {
  const TertKey& key = tert_key(tert.select);
  const int b = state.base_chart;
  const ChartRecord& event = state.chart.record(kChartEvent);
  state.chart.point = 0;
  const std::string moon_text =
      state.names.ChartTitles[static_cast<size_t>(b)] + "MOON : " +
      unsigned_text(state.chart.angle, state.chart.positions.LON(b, kPointMoon), state.names,
                    state.chart.point);
  // One magnitude serves both returns: the search adds it for the current one and subtracts it for
  // the prenatal one.
  const std::string precession_text =
      std::string("Precession :") + kPlusMinus +
      unsigned_text(state.chart.angle, tert.prec, state.names, state.chart.point);
  state.listing = {};
  state.listing.title = std::string(key.label) + "  LUNAR RETURN ,Sid.";
  state.listing.left = {moon_text, precession_text};
  state.listing.middle = {event.long_display, event.lat_display};
  state.view_mode = kViewBareHeader;
  show_listing_header(s, state);
  s.locate(kListingRuleRow, kListingColumn);
  s.cursor_on(false);
  s.print_line(fn_rule_double(kListingRuleWidth));
  s.tab(kKeyDateColumn);
  s.print(std::string(key.label) + "- Date");
  s.tab(kOperationalCaptionColumn);
  s.print_line("Operational Date");
  s.tab(kListingColumn);
  s.print_line(fn_rule_single(kListingRuleWidth));
}

}  // namespace

// The from point comes first, since the to point is placed 90 degrees from it and its search
// starts from the instant found. Each search gets two samples, normally on either side of the
// point: a stepped start and the operational instant.
void tert_lunar_search(pc::Screen& s, DeskState& state, TertiaryLunarReturnState& tert, int r,
                       const DatedInstant& op) {
  Ephemeris& eph = state.ephemeris;
  const ChartRecord& event = state.chart.record(kChartEvent);
  const TertKey& key = tert_key(tert.select);
  const double sgn = 1 - 2 * r;
  // Not reduced to a circle: for the current return, a natal Moon at 359.8 and a prec of 0.5 give
  // 360.3.
  const double target = state.chart.positions.LON(state.base_chart, kPointMoon) + sgn * tert.prec;
  const double E = event_instant(state, tert);
  const int row = kReturnRowStep * r + kReturnRowBase;

  s.locate(row, kReturnLabelColumn);
  s.print(kReturnLabels[static_cast<size_t>(r)]);
  s.locate(row, kEventColumn);
  s.print("Event : " + op.date + "   " + op.time);
  s.tab(kEventEnteredColumn);
  s.print_line(event.date + "   " + event.time);
  s.tab(kReturnLabelColumn);
  s.print_line(fn_rule_single(kReturnRuleWidth));

  const double moon_at_op = moon_longitude_at(eph, op.jd);
  const QuarterPoint quarter = quarter_point(moon_at_op, target, r);
  double point = quarter.point;
  for (int i = kFrom; i <= kTo; ++i) {
    TertReturnPoint& p = tert.points[static_cast<size_t>(r)][static_cast<size_t>(i)];
    // The direction in time from the operational date to the start of this search.
    const double u = (1 - 2 * i) * sgn;
    double start = 0;
    if (i == kFrom) {
      // The divisor is below the Moon's mean motion of about 13.2 degrees a day, so the step
      // usually overshoots the point. A gap of 35.4 degrees makes it 3 days, back for the current
      // return; for the prenatal one the point lies ahead, the gap is negative and the step goes
      // forward.
      start = op.jd - (moon_at_op - point) / kFromStepFactor;
    } else {
      // Steps one quarter from the from point, across the operational instant. Even at 11.8
      // degrees a day, 7.7 days carry the Moon 90.86 degrees, just past the new point.
      point = point + kQuarter * sgn;
      start = tert.points[static_cast<size_t>(r)][kFrom].found.jd + kToStepDays * sgn;
    }
    auto difference = [&](double x) {
      return trial_difference(moon_at_op, moon_longitude_at(eph, x), point, u);
    };
    const short shown_phase = i == kFrom ? quarter.phase : kToPhase;
    auto progress = [&](short n) {
      s.locate(kProgressRow, kProgressReturnStep * r + kProgressLabelColumn);
      s.print(std::string(kReturnLabels[static_cast<size_t>(r)]) + ":");
      s.locate(kProgressRow,
               kProgressReturnStep * r + kProgressPointStep * i + kProgressPhaseColumn);
      s.print(pc::LineBuilder()
                  .text(kPhaseNames[static_cast<size_t>(shown_phase)])
                  .text(" ")
                  .number(n)
                  .str());
    };
    // The from point is the last the Moon passed at or before the operational date for the
    // current return, the first it reaches at or after it for the prenatal one; the to point
    // lies on the other side.
    const ReturnRule rule{
        .side = (r == kCurrent) == (i == kFrom) ? ReturnSide::kAtOrBefore : ReturnSide::kAtOrAfter,
        .instant = op.jd,
        .period = kTropicalMonth,
        .lead = 0,
        .move_target = {}};
    // The Moon at the operational instant is itself the reference of the 0/360 test, so the second
    // sample is a plain difference.
    const SearchResult found = return_search(
        {start, start_difference(moon_at_op, moon_longitude_at(eph, start), point, u)},
        {op.jd, moon_at_op - point}, difference, progress, 1, kLunarWindow, rule);
    check_return_instant(found.x, state.chart.record(state.base_chart), kPointMoon);

    p.found = found_instant(state, found.x);
    p.met = found.met;
    p.phase = i == kFrom ? quarter.phase : 0;
    // Scales the distance from the operational instant by the key and lays it off from the event.
    // Under TERT 1, a current from point 2 days before op gives E - 2 × 27.32, or 54.64 days
    // before the event. A prenatal from point 2 days after op gives the same date, because sgn is
    // -1 and time runs mirrored there.
    p.operational = found_instant(state, E - (op.jd - found.x) * sgn * key.days);

    s.locate(row + 2 + i, kPointLabelColumn);
    s.print(i == kFrom ? "from :" : "  to :");
    s.tab(kFoundDateColumn);
    s.print(p.found.date);
    s.tab(kFoundTimeColumn);
    s.print(p.found.time);
    if (i == kFrom) {
      s.tab(kPhaseColumn);
      s.print(std::string("(") + kPhaseNames[static_cast<size_t>(p.phase)] + ")");
    }
    s.tab(kOperationalDateColumn);
    s.print(p.operational.date);
    s.tab(kOperationalTimeColumn);
    s.print(p.operational.time);
  }
}

// u is 1 when the search starts before the operational instant (current from, prenatal to) and -1
// when it starts after. With the Moon at 5 there, the point at -3 and u = 1, a trial Moon at 355
// is 350 away, so the result is 358 - 360 = -2: two degrees short of the point.
double trial_difference(double moon_at_op, double moon, double point, double u) {
  double f = moon - point;
  if (std::fabs(moon_at_op - moon) > kWrapLimit) f = f - kFullTurn * u;
  return f;
}

// The same example gives (355 - 360) + 3 = -2. The two orders of subtraction agree in exact
// arithmetic but can round differently, so merging the functions could shift the search's samples.
double start_difference(double moon_at_op, double moon, double point, double u) {
  if (std::fabs(moon_at_op - moon) > kWrapLimit) moon = moon - kFullTurn * u;
  return moon - point;
}

const TertKey& tert_key(short select) {
  return kTertKeys[key_index(select)];
}

double birth_instant(const DeskState& state) {
  const ChartRecord& base = state.chart.record(state.base_chart);
  return base.jd0 + base.ut / kHoursPerDay;
}

// Uses the date text and the saved UT, not the record's jd0 and ut, which casting the return
// charts overwrites.
double event_instant(const DeskState& state, const TertiaryLunarReturnState& tert) {
  return date_string_to_jd(state.chart.record(kChartEvent).date) + tert.event_ut / kHoursPerDay;
}

DatedInstant operational_instant(DeskState& state, double x) {
  const double day = INT(x + 0.5);
  // For x = 2451545.25, day is 2451545 and the hours are 0.25 × 24 + 12 = 18. found_instant
  // reaches 18 as 0.75 × 24; the two forms can round differently in the last digits.
  return dated(state, x, day, (x - day) * kHoursPerDay + 12);
}

DatedInstant found_instant(DeskState& state, double x) {
  const double day = INT(x + 0.5);
  return dated(state, x, day, (x + 0.5 - day) * kHoursPerDay);
}

void compute_operational_dates(DeskState& state, TertiaryLunarReturnState& tert) {
  const double B = birth_instant(state);
  const double D = event_instant(state, tert) - B;
  for (size_t j = 0; j < kTertKeys.size(); ++j) {
    // An event 10000 days after birth lies 366.01 days from it under TERT 1 and 748.04 under TERT
    // 2; the prenatal date is as far on the other side.
    tert.operational[j][kCurrent] = operational_instant(state, B + D / kTertKeys[j].days);
    tert.operational[j][kPrenatal] = operational_instant(state, B - D / kTertKeys[j].days);
  }
}

void precession_between(DeskState& state, TertiaryLunarReturnState& tert) {
  // Needs tert.select and the operational dates from the sub-menu. The current return's date fixes
  // the shift for the prenatal return as well.
  tert.prec = sidereal_correction(birth_instant(state),
                                  tert.operational[key_index(tert.select)][kCurrent].jd);
}

QuarterPoint quarter_point(double moon_at_op, double target, int r) {
  // Rounding down gives the quarter at or before the Moon, and adding r gives the next one. With
  // the Moon at 200 and the target at 30, 170 / 90 rounds to 1: the current return gets 120 with
  // phase 1, the prenatal one 210 with phase 2.
  const double k = INT((moon_at_op - target) / kQuarter) + r;
  const double quarters = std::fabs(k);
  // k can be negative: the Moon at 10 and the target at 300 give -4 for the current return, hence
  // point -60 and phase 0. The sign can be dropped for the phase name because indices 1 and 3 are
  // both "Quar".
  return {target + kQuarter * k, static_cast<short>(quarters > 3 ? 0 : quarters)};
}

bool tert_lunar_menu(pc::Machine& machine, DeskState& state, TertiaryLunarReturnState& tert) {
  compute_operational_dates(state, tert);
  set_event_place_texts(state);
  show_sub_menu(machine.screen(), state, tert);
  for (;;) {
    switch (wait_key_upper(machine)) {
      case '1':
        tert.select = kSelectTert1;
        return true;
      case '2':
        tert.select = kSelectTert2;
        return true;
      case 'M':
        return false;
      default:
        break;
    }
  }
}

void tert_lunar_listing(pc::Machine& machine, DeskState& state, TertiaryLunarReturnState& tert) {
  pc::Screen& s = machine.screen();
  const DatedInstant op0 = tert.operational[key_index(tert.select)][kCurrent];
  // The mirror of op0 about birth: a birth at 2440000 and op0 at 2440366 give 2439634. Being
  // derived from op0, it can differ in the last digits from the prenatal date stored for the
  // sub-menu.
  const DatedInstant op1 = operational_instant(state, 2 * birth_instant(state) - op0.jd);
  for (const DatedInstant& op : {op0, op1}) check_instant(op.jd, operational_sources(state, tert));
  // Has to precede the frame, which prints tert.prec, and the searches, which shift the natal Moon
  // by it.
  precession_between(state, tert);
  show_listing_frame(s, state, tert);
  // Loaded once for both searches; cast_return_charts relies on the same arguments later.
  read_fundamental_args(state.ephemeris.args);
  s.locate(kBottomRuleRow, kBottomRuleColumn);
  s.print(fn_rule_double(kBottomRuleWidth));
  tert_lunar_search(s, state, tert, kCurrent, op0);
  tert_lunar_search(s, state, tert, kPrenatal, op1);
  for (size_t r = 0; r < tert.points.size(); ++r) {
    for (size_t i = 0; i < tert.points[r].size(); ++i) {
      if (!tert.points[r][i].met) {
        prompts::hold_unfound_return(
            machine, std::string(kReturnLabels[r]) + (i == kFrom ? " from" : " to") + " POINT");
      }
    }
  }
  s.locate(kProgressRow, kListingColumn);
  s.cursor_on(false);
  s.print(fn_blanks(kProgressBlanks));
  lunar_footer_menu(machine, state);
}

void tert_lunar_loop(pc::Machine& machine, DeskState& state, TertiaryLunarReturnState& tert) {
  while (tert_lunar_menu(machine, state, tert)) {
    tert_lunar_listing(machine, state, tert);
    // A view mode other than kViewPositions goes back to the sub-menu, and so does a true result;
    // a false one, or M in the sub-menu, ends the job.
    if (state.view_mode == kViewPositions && !tert_lunar_positions(machine, state, tert)) return;
  }
}

void tert_lunar_run(pc::Machine& machine, DeskState& state, TertiaryLunarReturnState& tert) {
  // Only a record holding exactly 1 names a planet file to read; any other value has the
  // planets computed (and the file written), as 0 has.
  if (state.menu.positions_stored != 1) state.menu.positions_stored = 0;
  load_or_compute_planets(machine, state);
  // Saved before the loop, where casting the charts replaces this record's UT.
  tert.event_ut = state.chart.record(kChartEvent).ut;
  tert_lunar_loop(machine, state, tert);
}

}  // namespace kiro::tertiary_lunar_return
