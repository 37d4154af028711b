#include "programs/ephemeris_tests/q79_ephemeris.h"

namespace kiro::ephemeris_tests {
namespace {

constexpr double kJd1900 = 2415020;        // 1900 January 0.5
constexpr double kDaysPerCentury = 36525;  // and from 1900 January 0.5 to JD 2451545.0
constexpr double kHoursPerDay = 24;
constexpr double kSecondsPerDay = 86400;

}  // namespace

TimeArgs time_args(double jd0, double ut, double delta_t) {
  TimeArgs a;
  a.d = jd0 - kJd1900 + ut / kHoursPerDay + delta_t / kSecondsPerDay;
  a.T = a.d / kDaysPerCentury;
  a.t = a.d - kDaysPerCentury;
  return a;
}

}  // namespace kiro::ephemeris_tests
