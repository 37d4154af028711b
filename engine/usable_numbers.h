// The numbers a chart computation can work with. The series of the ephemeris leave the finite
// numbers at instants some ten thousand years and more from their epoch (a year written with
// an exponent, a DELTA T of that many seconds), and a return search aimed at a target beyond
// any turn runs off. A chart, event or return whose numbers would come out so ends the program
// with the error report, which names the file and the field of the data that made it so.
#pragma once

#include <string>
#include <vector>

#include "engine/chart_state.h"

namespace kiro {

// The fields of a chart's data that make an instant: where the data stands ("D:RADIX.SEQ", or
// a list file and the entry in it), DATE as the Julian day at 0h, TIME as UT hours and DELTA T
// in seconds (0 where the instant leaves DELTA T out).
struct InstantData {
  std::string where;
  double jd0 = 0;
  double ut = 0;
  double delta_t = 0;
};

// JD0 + UT / 24 + DELTA T / 86400.
double instant_of(const InstantData& data);
// The data of an instant made from the date and the time alone.
InstantData without_delta_t(InstantData data);

// The field whose term in the instant lies farthest from the epoch JD 2451545.0 of the
// ephemeris: "DATE" (JD0 less the epoch, days), "TIME" (UT / 24) or "DELTA T" (DELTA T / 86400).
const char* instant_field(const InstantData& data);

// Whether the apparent longitudes and latitudes of the ten bodies at the ephemeris instant
// JD0 + ETFRAC (a Julian day, and the fraction of a day that a chart adds to it) are finite
// numbers, the samples taken as the common ephemeris driver takes them.
bool usable_instant(double jd0, double etfrac = 0);

// The error report for a number that made a computation leave the finite numbers:
// "not a usable number: WHERE FIELD".
[[noreturn]] void report_unusable(const std::string& where, const std::string& field);

// The error report for an instant made from the data of one or more charts that is not usable:
// it names the chart whose own instant lies farthest from the epoch, and its field.
[[noreturn]] void report_unusable_instant(const std::vector<InstantData>& sources);
// report_unusable_instant when the instant jd is not usable.
void check_instant(double jd, const std::vector<InstantData>& sources);

// An instant that a return search reached on its way to the longitude of `body` in the target
// chart (its first estimate, its result), from starts that were usable. When it is not usable,
// the target made it so: the error report names the body's line in the planet-position file the
// target's planets were read from.
void check_return_instant(double jd, const ChartRecord& target, int body);

// LON and LAT, RA and DE of points 1 to 12 of chart k. When one is not finite, the error report
// names the line of the planet-position file, read for the chart, that holds its largest
// number.
void check_chart_positions(const ChartState& s, int k);

}  // namespace kiro
