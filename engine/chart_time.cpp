/*
 * Carries whole days out of the hour count first, then makes both texts from the one adjusted
 * pair.
 */
#include "engine/chart_time.h"

#include "engine/angles.h"
#include "engine/calendar.h"
#include "engine/units.h"

namespace kiro {

ShownInstant shown_instant(double day, double hours) {
  // Hours of -1.5 give days = -1, hence the day before at 22.5 hours.
  const double days = INT(hours / kHoursPerDay);
  ShownInstant s{day + days, hours - days * kHoursPerDay};
  if (shown_whole_units(s.hours) >= kHoursPerDay) s = {s.day + 1, 0};
  return s;
}

ChartDateTime chart_date_time(AngleFormat& f, double day, double hours, const NameTables& names) {
  ChartDateTime d{shown_instant(day, hours), {}, {}};
  d.date = jd_to_date_string(d.instant.day);
  d.time = time_text(f, d.instant.hours, names);
  return d;
}

}  // namespace kiro
