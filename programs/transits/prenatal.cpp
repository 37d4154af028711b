#include "programs/transits/prenatal.h"

#include "desk/chart_files.h"
#include "engine/angle_format.h"
#include "engine/angles.h"
#include "engine/calendar.h"
#include "engine/chart_frame.h"
#include "engine/chart_time.h"
#include "engine/units.h"
#include "engine/usable_numbers.h"
#include "transit_aspects/transit_planets.h"

namespace kiro::transits {

using namespace transit_aspects;

namespace {

constexpr double kNoonHours = 12;
constexpr char kDittoMark = '"';

}  // namespace

PrenatalInstant prenatal_instant(double birth, double event) {
  PrenatalInstant p;
  // With birth 1000 and event 1010.25, jd is 989.75 and day 989. The fraction gives 18 hours,
  // which becomes 6 hours on day 990, and jd0 is 989.75 - 0.25 = 989.5.
  p.jd = 2 * birth - event;
  p.day = INT(p.jd);
  // Julian days start at noon: the hours after noon become hours after midnight.
  p.hours = (p.jd - p.day) * kHoursPerDay;
  if (p.hours < kNoonHours) {
    p.hours += kNoonHours;
  } else {
    p.hours -= kNoonHours;
    p.day += 1;
  }
  p.jd0 = p.jd - p.hours / kHoursPerDay;
  return p;
}

void prenatal_charts_setup(pc::Machine& machine, DeskState& state, TransitsState& tables) {
  ChartState& chart = state.chart;
  NameTables& names = state.names;
  ChartRecord& event = chart.record(kChartEvent);
  ChartRecord& pren = chart.record(kChartPrenatal);
  const ChartRecord& base = chart.record(state.base_chart);

  const double event_jd0 = date_string_to_jd(event.date);
  const PrenatalInstant p =
      prenatal_instant(base.jd0 + base.ut / kHoursPerDay, event_jd0 + event.ut / kHoursPerDay);
  // The transits stand at the event's instant; the prenatal chart mirrors its date and time
  // about the base chart's.
  const InstantData event_data = event_instant_data(event);
  check_instant(instant_of(event_data), {event_data});
  check_instant(p.jd, {without_delta_t(chart_instant_data(base, state.base_chart)),
                       without_delta_t(event_data)});
  // A prenatal time that rounds up to 24h is shown as 0h of the next day.
  const ChartDateTime shown = chart_date_time(chart.angle, p.day, p.hours, names);
  tables.prenatal_date_label = "pren.date : " + shown.date;

  event.etfrac = event.ut / kHoursPerDay + event.delta_t / kSecondsPerDay;
  event.jd0 = event_jd0;
  pren.ut = p.hours;
  pren.delta_t = 0;
  pren.etfrac = pren.ut / kHoursPerDay;
  pren.jd0 = p.jd0;
  pren.longitude = event.longitude;
  pren.latitude = event.latitude;
  pren.place = event.place;
  names.ChartTitles[kChartEvent] = "DIRECT";
  names.ChartTitles[kChartPrenatal] = "CONVERS";

  // Read planets left no progress on the screen: the derived charts' progress starts afresh.
  if (tables.computed_at_load == 0) machine.screen().clear();
  chart.K = kChartEvent;
  compute_planets(machine, state);
  for (chart.K = kChartEvent; chart.K <= kChartPrenatal; ++chart.K) {
    chart_frame(chart, names);
    chart_equatorial(chart);
  }

  tables.prenatal_time_label = std::string("  ") + kDittoMark + "  time : " + shown.time;
  format_angle(chart.angle, event.longitude, 0, names);
  const std::string long_display = "LONG : " + chart.angle.texts.sign_or_blank;
  format_angle(chart.angle, event.latitude, 0, names);
  const std::string lat_display = "LAT  : " + chart.angle.texts.sign_or_blank;
  for (ChartRecord* r : {&event, &pren}) {
    r->long_display = long_display;
    r->lat_display = lat_display;
  }

  state.listing.left = {state.event_date_label, state.event_time_label};
  tables.prenatal_ready = 1;
}

}  // namespace kiro::transits
