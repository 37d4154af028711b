/*
 * Tests whether an instant or a finished chart stays within finite numbers and, when it does not,
 * ends in an exception that names the input to blame. The instant checks all go through
 * usable_instant, which runs a trial ephemeris on local tables and so leaves the caller's chart
 * untouched. The blame is then settled by magnitude: the farthest instant, its largest term, or
 * the file line with the largest number.
 */
#include "engine/usable_numbers.h"

#include <cmath>

#include "engine/apparent.h"
#include "engine/ephemeris_tables.h"
#include "engine/ephemeris_time.h"
#include "engine/planets.h"
#include "engine/units.h"
#include "platform/failure.h"

namespace kiro {
namespace {

double distance_from_epoch(double jd) {
  return std::fabs(jd - kJ2000);
}

// The planet file's line of point i: line i holds LON and LAT of point i.
std::string planet_file_line(int i) {
  return "line " + std::to_string(i);
}

}  // namespace

double instant_of(const InstantData& d) {
  return d.jd0 + d.ut / kHoursPerDay + d.delta_t / kSecondsPerDay;
}

InstantData without_delta_t(InstantData data) {
  data.delta_t = 0;
  return data;
}

const char* instant_field(const InstantData& d) {
  const double date = distance_from_epoch(d.jd0);
  const double time = std::fabs(d.ut / kHoursPerDay);
  const double delta_t = std::fabs(d.delta_t / kSecondsPerDay);
  // Ties go to DATE, then TIME. With JD0 2451545, UT 12 and DELTA T 8640000 the terms are 0, 0.5
  // and 100 days, so DELTA T is named.
  if (date >= time && date >= delta_t) return "DATE";
  return time >= delta_t ? "TIME" : "DELTA T";
}

bool usable_instant(double jd0, double etfrac) {
  if (!std::isfinite(jd0 + etfrac)) return false;
  Ephemeris eph;
  // geocentric_samples needs these arguments loaded first.
  read_fundamental_args(eph.args);
  geocentric_samples(eph, sample_times({}, jd0, etfrac));
  PositionTable positions;
  apparent_positions(eph, positions, 0);
  for (int b = 1; b <= kBodyCount; ++b) {
    if (!std::isfinite(positions.LON(0, b)) || !std::isfinite(positions.LAT(0, b))) return false;
  }
  return true;
}

void report_unusable(const std::string& where, const std::string& field) {
  throw pc::Failure("not a usable number: " + where + " " + field);
}

void report_unusable_instant(const std::vector<InstantData>& sources) {
  if (sources.empty()) throw pc::program_fault("an instant that is not usable, from no data");
  const InstantData* farthest = &sources.front();
  for (const InstantData& s : sources) {
    // The strict comparison keeps the earlier source on a tie.
    if (distance_from_epoch(instant_of(s)) > distance_from_epoch(instant_of(*farthest))) {
      farthest = &s;
    }
  }
  report_unusable(farthest->where, instant_field(*farthest));
}

void check_instant(double jd, const std::vector<InstantData>& sources) {
  if (!usable_instant(jd)) report_unusable_instant(sources);
}

void check_return_instant(double jd, const ChartRecord& target, int body) {
  if (usable_instant(jd)) return;
  // With no file name there is no line to report, so this counts as a program fault, not bad data.
  if (target.planet_file.empty())
    throw pc::program_fault("a return search left the usable instants");
  report_unusable(target.planet_file, planet_file_line(body));
}

void check_chart_positions(const ChartState& s, int k) {
  const PositionTable& p = s.positions;
  bool finite = true;
  for (int i = 1; i <= kPointFortune; ++i) {
    for (double v : {p.LON(k, i), p.LAT(k, i), p.RA(k, i), p.DE(k, i)}) {
      finite = finite && std::isfinite(v);
    }
  }
  if (finite) return;
  const std::string& file = s.record(k).planet_file;
  if (file.empty()) throw pc::program_fault("chart positions that are not finite numbers");
  int line = 1;
  double largest = 0;
  for (int i = 1; i <= kBodyCount; ++i) {
    for (double v : {p.LON(k, i), p.LAT(k, i)}) {
      if (std::fabs(v) > largest) {
        largest = std::fabs(v);
        line = i;
      }
    }
  }
  report_unusable(file, planet_file_line(line));
}

}  // namespace kiro
