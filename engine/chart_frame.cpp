#include "engine/chart_frame.h"

#include <cmath>

#include "engine/angle_format.h"
#include "engine/angles.h"
#include "engine/apparent.h"
#include "engine/calendar.h"
#include "engine/units.h"

namespace kiro {
namespace {

// Mean lunar node and mean longitude of the Sun, degrees and degrees per century.
constexpr double kNodeAt1900 = 259.1833;
constexpr double kNodeRate = -1934.1419;
constexpr double kSunAt1900 = 279.6967;
constexpr double kSunRate = 36000.76;

// Mean obliquity (seconds of arc) as a cubic in T, and its two nutation terms.
constexpr double kObliquity0 = 84428.26;
constexpr double kObliquity1 = -46.845;
constexpr double kObliquity2 = -0.0059;
constexpr double kObliquity3 = 0.00181;
constexpr double kObliquityNode = 9.21;
constexpr double kObliquitySun = 0.552;

// Greenwich mean sidereal time, hours, as a quadratic in T (T of the chart's instant).
constexpr double kSidereal0 = 6.6460656;
constexpr double kSidereal1 = 2400.0513;
constexpr double kSidereal2 = 2.58E-5;

constexpr double kHouseStep = 30;  // degrees of oblique ascension between cusps
constexpr double kPoleSteps = 3;   // the pole reaches tan φ in three steps from the MC

// The ecliptic longitude (radians, in (0, 2 PI)) of the cusp at oblique ascension θ (radians)
// under the pole tangent `pole`. sin θ = 0 divides to ±infinity and the arctangent takes its
// limit, which is the cusp of θ = 0 or 180 degrees.
double cusp_longitude(double theta, double pole, double cos_e, double sin_e) {
  double lambda = std::atan((sin_e * pole - cos_e * std::cos(theta)) / std::sin(theta)) + PI / 2;
  if (theta > PI) lambda = lambda + PI;
  return lambda;
}

void house_cusps(ChartState& s, int k, double tan_lat, const FrameForm& form) {
  const ChartRecord& r = s.record(k);
  for (s.point = kPointMC; s.point <= kPointLastCusp; ++s.point) {
    const int i = s.point;
    double oa = r.ramc + kHouseStep * (i - kPointMC);
    double pole = (1 - std::abs(kPointAsc - i) / kPoleSteps) * tan_lat;
    if (form.cusp_frame) {
      s.positions.OA(k, i) = oa;
      s.positions.POLE(k, i) = pole;
    }
    double theta = fn_norm_deg(oa) * DEG;
    s.positions.LON(k, i) = cusp_longitude(theta, pole, r.cos_obliquity, r.sin_obliquity) / DEG;
  }
}

}  // namespace

void chart_set_time(ChartState& s, const NameTables& names, const FrameForm& form) {
  ChartRecord& r = s.current();
  r.jd0 = date_string_to_jd(r.date);
  r.ut = time_text_to_hours(r.time);
  chart_frame(s, names, form);
}

double chart_frame(ChartState& s, const NameTables& names, const FrameForm& form) {
  const int k = s.K;
  ChartRecord& r = s.record(k);

  // Time arguments of the instant.
  double days_from_1900 = r.jd0 - kJd1900 + r.ut / kHoursPerDay;
  double days_from_j2000 =
      form.j2000_direct ? r.jd0 - kJ2000 + r.ut / kHoursPerDay : days_from_1900 - kDaysPerCentury;
  const double T = days_from_j2000 / kDaysPerCentury + 1;
  if (!form.j2000_direct) s.frame.days_from_1900 = days_from_1900;
  s.frame.days_from_j2000 = days_from_j2000;
  s.frame.T = T;
  r.etfrac = r.ut / kHoursPerDay + r.delta_t / kSecondsPerDay;

  const double node = fn_norm_deg(kNodeAt1900 + kNodeRate * T);
  if (form.node_in_table) {
    s.positions.LON(k, kPointNode) = node;
    s.positions.LAT(k, kPointNode) = 0;
  }
  const double sun = fn_norm_deg(kSunAt1900 + kSunRate * T);

  // True obliquity: the mean cubic plus the nutation terms of the node and of 2L.
  double e = ((kObliquity3 * T + kObliquity2) * T + kObliquity1) * T + kObliquity0;
  e = e + kObliquityNode * fn_cos_deg(node) + kObliquitySun * fn_cos_deg(2 * sun);
  r.obliquity = e * DEG / kSecondsPerDegree;
  r.cos_obliquity = std::cos(r.obliquity);
  r.sin_obliquity = std::sin(r.obliquity);

  // Mean sidereal time at Greenwich turned to the place; no nutation enters.
  const int place = form.place_chart < 0 ? k : form.place_chart;
  const double longitude = s.record(place).longitude;
  r.ramc = fn_norm_deg((kSidereal0 + kSidereal1 * T + kSidereal2 * T * T + r.ut) * kDegreesPerHour -
                       longitude);
  r.ramc_rad = r.ramc * DEG;

  if (form.ramc_text) {
    s.point = 0;
    format_angle(s.angle, r.ramc, s.point, names);
    check_index(k, static_cast<int>(names.ChartTitles.size()), "chart title");
    r.ramc_display.assign(names.ChartTitles[k]);
    r.ramc_display.append("RAMC : ").append(s.angle.texts.unsigned_text);
  }

  r.latitude_rad = r.latitude * DEG;
  if (form.cusps) house_cusps(s, k, std::tan(r.latitude_rad), form);
  return node;
}

void house_cusps_from_ramc(ChartState& s, const FrameForm& form) {
  ChartRecord& r = s.current();
  r.latitude_rad = r.latitude * DEG;
  house_cusps(s, s.K, std::tan(r.latitude_rad), form);
}

void chart_equatorial(ChartState& s) {
  const int k = s.K;
  const ChartRecord& r = s.current();
  PositionTable& p = s.positions;
  // Part of Fortune: ASC + Moon - Sun, by day and by night alike.
  p.LON(k, kPointFortune) =
      fn_norm_deg(p.LON(k, kPointAsc) + p.LON(k, kPointMoon) - p.LON(k, kPointSun));
  for (int i = 1; i <= kPointFortune; ++i) {
    const Polar e =
        rotate_about_equinox(p.LON(k, i), p.LAT(k, i), r.cos_obliquity, r.sin_obliquity);
    p.RA(k, i) = e.longitude;
    p.DE(k, i) = e.latitude;
  }
}

}  // namespace kiro
