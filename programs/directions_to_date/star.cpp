/*
 * Takes a star's coordinates from the keyboard and turns them into a complete point of the chart,
 * so that the search can treat it like the other points. The typed pair is unpacked to degrees and
 * stored in the position table, the other pair is found by rotation through the obliquity, and the
 * oblique ascension and pole follow from right ascension, declination and the chart's latitude and
 * RAMC. Each step reads what the one before it stored, so their order matters. The entry screen
 * repeats all this until the user wants no further revision.
 */
#include "programs/directions_to_date/star.h"

#include <cmath>
#include <cstdio>

#include "engine/angles.h"
#include "engine/apparent.h"
#include "programs/directions_to_date/date_window.h"
#include "results/speculum.h"

namespace kiro::directions_to_date {

using namespace results;

namespace {

// A coordinate typed packed D.MMSS, the sign kept apart from the digits.
double signed_dms_to_dec(double x) {
  // For example, -5.30 is unpacked as 5.30, which is 5 degrees 30 minutes or 5.5, and becomes
  // -5.5.
  return SGN(x) * fn_dms_to_dec(std::fabs(x));
}
// The control figures' packed D.MMSS, whose minutes carry the single-precision guard.
double control_dms(double x) {
  return fn_dec_to_dms(x, kDmsMinuteGuard);
}
double signed_control_dms(double x) {
  return SGN(x) * control_dms(std::fabs(x));
}

// Run before every entry, so that no figure of an earlier star is left.
// star_ascensional_difference relies on it: it returns without writing OA, POLE and phi when there
// is no solution.
void zero_star(ChartState& chart, Star& star) {
  PositionTable& pos = chart.positions;
  const int k = star.chart;
  pos.LON(k, kStarPoint) = 0;
  pos.LAT(k, kStarPoint) = 0;
  pos.RA(k, kStarPoint) = 0;
  pos.DE(k, kStarPoint) = 0;
  pos.OA(k, kStarPoint) = 0;
  pos.POLE(k, kStarPoint) = 0;
  star.phi = 0;
}

double ask_coordinate(pc::Machine& machine, const char* label) {
  pc::Screen& screen = machine.screen();
  screen.tab(19);
  screen.print(label);
  return machine.input_number();
}

}  // namespace

int star_chart(double selector) {
  const int k = CINT(selector - 7);
  return k == kChartEpoch ? kChartEpoch : kChartRadix;
}

SkyPosition ecliptic_to_equatorial(double lon, double lat, double eps) {
  const Polar p = rotate_about_equinox(lon, lat, std::cos(eps), std::sin(eps));
  return {fn_norm_deg(p.longitude), p.latitude};
}

// The inverse of the rotation above: turning by -ε leaves the cosine as it is and changes only the
// sign of the sine.
SkyPosition equatorial_to_ecliptic(double ra, double de, double eps) {
  const Polar p = rotate_about_equinox(ra, de, std::cos(eps), -std::sin(eps));
  return {fn_norm_deg(p.longitude), p.latitude};
}

std::string using_fixed4(double x, int width) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%*.4f", width, x);
  std::string s = buf;
  // Width 8 holds -12.3456 exactly; -123.4567 needs 9 characters and comes out as %-123.4567,
  // longer than its field.
  if (static_cast<int>(s.size()) > width) s = "%" + s;
  return s;
}

void star_ascensional_difference(pc::Screen& screen, ChartState& chart, Star& star, HitList& hits) {
  const ChartRecord& r = chart.record(star.chart);
  PositionTable& pos = chart.positions;
  const double tan_phi = std::tan(r.latitude_rad);
  // tan φ × tan δ is the sine of the ascensional difference, so beyond 1 there is no such angle.
  // Latitude 60° with declination 40° gives about 1.45 and the message; 50° with 20° gives about
  // 0.43 and the figures are computed. The latitude is already in radians, while the declination
  // is in degrees and needs DEG.
  const double q = std::fabs(tan_phi * std::tan(pos.DE(star.chart, kStarPoint) * DEG));
  if (q > kAscensionalLimit) {
    screen.locate(18, 17);
    screen.color(7, 1);
    screen.print_line(" I can't caculate Ascensional Difference ");
    screen.color(7, 0);
    clear_aspect_hits(hits);
    return;
  }
  const SpeculumPoint p =
      speculum_point(pos.RA(star.chart, kStarPoint), pos.DE(star.chart, kStarPoint), r.ramc_rad,
                     r.latitude_rad, tan_phi);
  pos.OA(star.chart, kStarPoint) = p.oa;
  pos.POLE(star.chart, kStarPoint) = p.pole_tangent;
  star.phi = std::atan(p.pole_tangent) / DEG;
}

void star_from_ecliptic(pc::Machine& machine, ChartState& chart, Star& star, HitList& hits) {
  const double l = ask_coordinate(machine, "L = ");
  const double b = ask_coordinate(machine, "B = ");
  chart.K = static_cast<short>(star.chart);
  PositionTable& pos = chart.positions;
  // L is unpacked directly, while B may be south and so negative. Both are stored first, because
  // the conversion reads them back from the table.
  pos.LON(star.chart, kStarPoint) = fn_dms_to_dec(l);
  pos.LAT(star.chart, kStarPoint) = signed_dms_to_dec(b);
  const SkyPosition e =
      ecliptic_to_equatorial(pos.LON(star.chart, kStarPoint), pos.LAT(star.chart, kStarPoint),
                             chart.record(star.chart).obliquity);
  pos.RA(star.chart, kStarPoint) = e.first;
  pos.DE(star.chart, kStarPoint) = e.second;
  star_ascensional_difference(machine.screen(), chart, star, hits);
}

void star_from_equatorial(pc::Machine& machine, ChartState& chart, Star& star, HitList& hits) {
  const double ra = ask_coordinate(machine, "RA = ");
  const double de = ask_coordinate(machine, "DE = ");
  chart.K = static_cast<short>(star.chart);
  PositionTable& pos = chart.positions;
  // The right ascension is typed in degrees, not hours: 45.30 becomes 45.5.
  pos.RA(star.chart, kStarPoint) = fn_dms_to_dec(ra);
  pos.DE(star.chart, kStarPoint) = signed_dms_to_dec(de);
  const SkyPosition e =
      equatorial_to_ecliptic(pos.RA(star.chart, kStarPoint), pos.DE(star.chart, kStarPoint),
                             chart.record(star.chart).obliquity);
  pos.LON(star.chart, kStarPoint) = e.first;
  pos.LAT(star.chart, kStarPoint) = e.second;
  star_ascensional_difference(machine.screen(), chart, star, hits);
}

bool star_control_display(pc::Machine& machine, ChartState& chart, Star& star) {
  pc::Screen& screen = machine.screen();
  const PositionTable& pos = chart.positions;
  const int k = star.chart;
  // Cleared here and set again by the caller only after Y, so that a star entered later is asked
  // for its name.
  star.revising = false;
  screen.locate(15, 7);
  screen.print("CONTROL :");
  screen.tab(19);
  screen.print("L =" + using_fixed4(control_dms(pos.LON(k, kStarPoint)), 9) + "    " +
               "RA= " + using_fixed4(control_dms(pos.RA(k, kStarPoint)), 9) + "    " +
               "OA= " + using_fixed4(control_dms(pos.OA(k, kStarPoint)), 9) + " ");
  screen.new_line();
  screen.tab(19);
  screen.print_line("B =" + std::string(" ") +
                    using_fixed4(signed_control_dms(pos.LAT(k, kStarPoint)), 8) + "    " +
                    "DE =" + " " + using_fixed4(signed_control_dms(pos.DE(k, kStarPoint)), 8) +
                    "    " + "PHI=" + " " + using_fixed4(control_dms(star.phi), 8) + "  ");
  screen.locate(19, 7);
  screen.cursor_on(false);
  screen.color(14, 4);
  screen.print(" REVISION of INPUT wanted (Y/N) ");
  screen.color(7, 0);
  const std::string key = machine.wait_key();
  // Blanks columns 6 to 55, which covers the question's 32 characters from column 7.
  screen.locate(19, 6);
  screen.print(std::string(50, ' '));
  return key == "Y" || key == "y";
}

double star_base_figures(pc::Machine& machine, ChartState& chart, Star& star, HitList& hits) {
  pc::Screen& screen = machine.screen();
  for (;;) {
    screen.color(7, 0);
    screen.clear();
    screen.print_line();
    screen.tab(23);
    screen.print_line("Basic Figures for STAR ");
    screen.tab(23);
    screen.print_line(fn_rule_double(22));
    screen.tab(23);
    screen.print("NAME of Celestial Body : ");
    // A revision keeps the name, but the coordinates are zeroed below and must be typed again.
    if (star.revising) {
      screen.print_line(star.name);
    } else {
      star.name = machine.input_line();
    }
    zero_star(chart, star);
    screen.print_line();
    screen.tab(12);
    screen.print_line("INSERT L  and B   > Computation of RA,DE,OA,PHI ----> 1");
    screen.tab(12);
    screen.print_line("INSERT RA and DE  > Computation of L,B,OA,PHI   ----> 2");
    screen.tab(55);
    screen.print_line("END  ----> 3");
    screen.print_line();
    screen.tab(7);
    screen.print_line("Input in DEG/MIN/SEC (DG.MNSC)");
    screen.print_line();
    screen.tab(7);
    screen.print("Please INSERT one number, 1 or 2 and press 'RETURN'  ----> ");
    const double choice = machine.input_number();
    screen.print_line();
    // END leaves before any conversion and without the control display.
    if (choice > kEquatorialInput) return choice;
    if (choice == kEclipticInput) star_from_ecliptic(machine, chart, star, hits);
    if (choice == kEquatorialInput) star_from_equatorial(machine, chart, star, hits);
    if (!star_control_display(machine, chart, star)) return choice;
    star.revising = true;
  }
}

}  // namespace kiro::directions_to_date
