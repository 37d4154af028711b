/*
 * Divides the age at the event by each key's divisor, lays the quotient forward and backward from
 * the birth, and splits each resulting instant into a date and hours.
 */
#include "programs/progressions/progressed_instants.h"

#include "engine/angles.h"
#include "engine/calendar.h"
#include "engine/chart_time.h"
#include "engine/units.h"

namespace kiro::progressions {

ProgressedInstant progressed_instant(double t) {
  // The civil date begins half a Julian day before the day number of its noon.
  const double day = INT(t + 0.5);
  // For t = 100.25 the day is 100 and the hours are 0.75 × 24 = 18; for t = 100.75 they are 101
  // and 6.
  const double hours = (0.5 - day + t) * kHoursPerDay;
  const ShownInstant shown = shown_instant(day + kJdOffset, hours);
  return {t, hours, shown.hours, jd_to_date_string(shown.day)};
}

ProgressionTable progressed_instants(double birth_jd, double event_jd) {
  const double age = event_jd - birth_jd;
  const double b = birth_jd - kJdOffset;
  ProgressionTable table;
  for (int n = 1; n <= kKeyCount; ++n) {
    // An age of 3652.421875 days under SECOND gives q = 10, so PRO and RE lie 10 days either side
    // of the birth.
    const double q = age / kProgressionKeys[static_cast<size_t>(n - 1)].divisor;
    table.entry[static_cast<size_t>(2 * n - 1)] = progressed_instant(b + q);
    table.entry[static_cast<size_t>(2 * n)] = progressed_instant(b - q);
  }
  return table;
}

}  // namespace kiro::progressions
