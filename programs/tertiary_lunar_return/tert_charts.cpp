/*
 * Turns the from points of a finished search into two full charts and shows their positions. The
 * found instants go into the event and prenatal chart records, the engine computes both charts
 * there, and the code and labels of the pair are copied into tert.cast. The display then goes from
 * the current to the prenatal chart, with state.view_mode, as the footer menu leaves it, deciding
 * whether to go on.
 */
#include "programs/tertiary_lunar_return/tert_charts.h"

#include "desk/listings.h"
#include "engine/angle_format.h"
#include "engine/angles.h"
#include "engine/chart_frame.h"
#include "engine/planets.h"
#include "engine/units.h"

namespace kiro::tertiary_lunar_return {
namespace {

constexpr int kOperationalRuleWidth = 18;
// The operational dates stand below the positions, after an empty row.
constexpr int kOperationalRowOffset = 20;

std::string operational_line(const TertiaryLunarReturnState& tert, int r) {
  const auto& points = tert.points[static_cast<size_t>(r)];
  return "Operational Date : from  " + points[kFrom].operational.date + "  to  " +
         points[kTo].operational.date;
}

void show_return_chart(pc::Screen& s, DeskState& state, const TertiaryLunarReturnState& tert,
                       int c) {
  const int r = c - kChartEvent;
  ChartState& chart = state.chart;
  const DatedInstant& found = tert.points[static_cast<size_t>(r)][kFrom].found;
  state.listing.middle = {" date : " + found.date, " time : " + found.time};
  chart.point = 0;
  format_angle(chart.angle, chart.record(c).ramc, chart.point, state.names);
  state.listing.column60 = "RAMC : " + chart.angle.texts.unsigned_text;
  state.view_mode = kViewPositions;
  show_listing_header(s, state);
  show_positions_screen(s, state, c);
  const int R = state.listing.row_offset;
  s.locate(R + kOperationalRowOffset, kListingColumn);
  s.print(operational_line(tert, r));
  s.locate(R + kOperationalRowOffset + 1, kListingColumn);
  s.print(fn_rule_double(kOperationalRuleWidth));
}

}  // namespace

// Julian days begin at noon, so half a day is added before INT to find the civil day. For x =
// 2451545.25, day is 2451545, jd0 is 2451544.5 and ut is 0.75 × 24 = 18.
ChartInstant return_chart_instant(double x) {
  const double day = INT(x + 0.5);
  return {day - 0.5, (x + 0.5 - day) * kHoursPerDay};
}

void cast_return_charts(pc::Machine& machine, DeskState& state, TertiaryLunarReturnState& tert) {
  ChartState& chart = state.chart;
  // The search left the Moon-only flag set; the charts need every body.
  state.ephemeris.moon_only = 0;
  ChartRecord& current = chart.record(kChartEvent);
  ChartRecord& prenatal = chart.record(kChartPrenatal);
  // The display texts copied here are those set_event_place_texts made when the sub-menu opened.
  prenatal.long_display = current.long_display;
  prenatal.lat_display = current.lat_display;
  prenatal.place = current.place;
  prenatal.latitude = current.latitude;
  prenatal.longitude = current.longitude;
  current.delta_t = 0;
  prenatal.delta_t = 0;
  state.names.ChartTitles[kChartEvent] = "CURR";
  state.names.ChartTitles[kChartPrenatal] = "PREN";
  for (int r = kCurrent; r <= kPrenatal; ++r) {
    const int c = r + kChartEvent;
    const ChartInstant at =
        return_chart_instant(tert.points[static_cast<size_t>(r)][kFrom].found.jd);
    // For chart 2 this overwrites the event's own jd0, and the next line its UT.
    chart.record(c).jd0 = at.jd0;
    chart.record(c).ut = at.ut;
    chart.K = static_cast<short>(c);
    chart_frame(chart, state.names);
  }
  machine.screen().clear();
  // The fundamental arguments are those the search loaded.
  PlanetForm form;
  // tert_pair_export builds its ready flag from the same constant, so the two have to change
  // together.
  form.derived_ready_value = kChartsReady;
  compute_planets_events(chart, state.ephemeris, {machine.screen(), machine.files(), state.names},
                         form);
  // Both charts complete before either is shown: the pair exported from the first chart's key
  // bar, or by the main menu after it, carries the prenatal chart's Part of Fortune too.
  for (chart.K = kChartEvent; chart.K <= kChartPrenatal; ++chart.K) chart_equatorial(chart);
  // TERT 1 gives (5 + 11) / 2 = 8 and TERT 2 gives (7 + 11) / 2 = 9. The labels are copied because
  // a later search overwrites tert.points while the charts stay as they were cast.
  tert.cast = {static_cast<ExportCode>((tert.select + 11) / 2),
               {tert.points[kCurrent][kFrom].operational.date,
                tert.points[kPrenatal][kFrom].operational.date}};
}

PairExport tert_pair_export(const TertiaryLunarReturnState& tert) {
  PairExport pair;
  pair.ready = ready_flag(kChartsReady);
  // Read when called, not when the pair is built: menu_program builds its pair before any chart is
  // cast.
  pair.code = [&tert](const DeskState&) { return tert.cast.code; };
  pair.labels = [&tert](const DeskState&) { return tert.cast.labels; };
  return pair;
}

bool tert_lunar_positions(pc::Machine& machine, DeskState& state, TertiaryLunarReturnState& tert) {
  cast_return_charts(machine, state, tert);
  const std::string title =
      std::string(tert_key(tert.select).label) + "  LUNAR RETURN , Sid.       ";
  state.listing = {};
  state.listing.title = title + "Current";
  state.listing.left = {state.event_date_label, state.event_time_label};
  const PairExport pair = tert_pair_export(tert);
  for (int c = kChartEvent; c <= kChartPrenatal; ++c) {
    const int r = c - kChartEvent;
    show_return_chart(machine.screen(), state, tert, c);
    // Both callbacks capture locals of this pass by reference, so the bar is valid only within it.
    const PositionsBar bar = submenu_positions_bar(
        [&] {
          const auto& points = tert.points[static_cast<size_t>(r)];
          print_positions_hardcopy(machine.printer(), state, c, {}, [&](pc::Printer& printer) {
            print_operational_dates(printer, points[kFrom].operational.date,
                                    points[kTo].operational.date);
          });
        },
        [&] { write_haus_pair(machine.files(), state, pair); });
    positions_footer_menu(machine, state, c, bar);
    if (state.view_mode == kViewSubMenu) return true;
    if (state.view_mode == kViewMenu) return false;
    // Takes effect at the next show_return_chart, which draws the header again from state.listing.
    state.listing.title = title + "Prenatal";
  }
  return false;
}

}  // namespace kiro::tertiary_lunar_return
