#include "engine/units.h"
#include "programs/ephemeris_tests/q79_ephemeris.h"

namespace kiro::ephemeris_tests {

TimeArgs time_args(double jd0, double ut, double delta_t) {
  TimeArgs a;
  a.d = jd0 - kJd1900 + ut / kHoursPerDay + delta_t / kSecondsPerDay;
  a.T = a.d / kDaysPerCentury;
  a.t = a.d - kDaysPerCentury;  // J2000.0 stands one Julian century after 1900 January 0.5
  return a;
}

}  // namespace kiro::ephemeris_tests
