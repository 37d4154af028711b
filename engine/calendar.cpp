/*
 * Turns fixed-place date and time texts into numbers, and Julian days back into dates. The text
 * fields are cut by text_field_value; both date conversions count in years that begin in March, so
 * the leap day comes last.
 */
#include "engine/calendar.h"

#include "engine/angle_format.h"
#include "engine/angles.h"
#include "engine/units.h"
#include "platform/files.h"

namespace kiro {
namespace {

// Months counted from March of the year -4800.
constexpr double kMonthOffset = 57600 - 3;
// The last day number of the Julian calendar: 10/15/1582 keeps it, later days are Gregorian.
constexpr double kLastJulianDay = 2299171;
constexpr double kJulianDayOffset = 32083;
constexpr double kGregorianOffset = 38;

// Fliegel and Van Flandern (1968).
constexpr double kFvfDayOffset = 68569;
constexpr double kDaysIn400Years = 146097;
constexpr double kFvfYearDivisor = 1461001;
constexpr double kFvfMonthDays = 2447;
constexpr double kFvfYearOffset = 4900;

}  // namespace

double text_field_value(std::string_view text, size_t first, size_t count) {
  // substr throws when its start lies beyond the end, so a short text leaves here first.
  if (first > text.size()) return 0;
  return pc::number_value(text.substr(first - 1, count));
}

double time_text_to_hours(std::string_view time) {
  return text_field_value(time, 1, 2) + text_field_value(time, 4, 2) / kMinutesPerHour +
         text_field_value(time, 7, 2) / kSecondsPerHour;
}

double date_string_to_jd(std::string_view date) {
  double M = text_field_value(date, 1, 2);
  double D = text_field_value(date, 4, 2);
  double Y = text_field_value(date, 7, 4);
  // March gives remainder 0 modulo 12, January 10. 01/01/2000 makes N 81598, then J 2451558 before
  // and 2451545 after the Gregorian step, and 2451544.5 is returned.
  double N = 12 * Y + kMonthOffset + M;
  double J =
      INT((2 * (N - 12 * INT(N / 12)) + 7 + 365 * N) / 12) + D + INT(N / 48) - kJulianDayOffset;
  if (J > kLastJulianDay) J = J + INT(N / 4800) - INT(N / 1200) + kGregorianOffset;
  return J - 0.5;
}

std::string jd_to_date_string(double jd, DateFill fill) {
  // Adding one half moves the change of day from noon to midnight.
  double J = INT(jd + 0.5);
  double L = J + kFvfDayOffset;
  double N = INT(4 * L / kDaysIn400Years);
  L = L - INT((kDaysIn400Years * N + 3) / 4);
  double I = INT((4000 * L + 4000) / kFvfYearDivisor);
  L = L - INT(1461 * I / 4) + 31;
  J = INT(80 * L / kFvfMonthDays);
  double day = L - INT(kFvfMonthDays * J / 80);
  // L is 1 for January and February, which close the March-based year: J 11 becomes month 1 and
  // the year goes up by one.
  L = INT(J / 11);
  double month = J + 2 - 12 * L;
  double year = 100 * N - kFvfYearOffset + I + L;
  std::string y = pc::number_text(year);
  if (y.size() > 4) y = y.substr(y.size() - 4);
  const auto two_places = [fill](double n) {
    std::string s = two_digits(n);
    if (fill == DateFill::Blanks && s[0] == '0') s[0] = ' ';
    return s;
  };
  return two_places(month) + "/" + two_places(day) + "/" + y;
}

}  // namespace kiro
