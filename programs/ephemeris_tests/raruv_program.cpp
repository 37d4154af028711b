/*
 * Takes one event at a time through entry, computation, table and menu, with a RaruvProgram
 * carrying the state between the steps. The entry fills the event texts and ΔT,
 * chart_epoch_nutation turns them into the instant and the sine and cosine of the obliquity, and
 * compute_sun_methods reads those to fill rows 1 to 3, so these two have to run in that order. The
 * screen table and the printed one format the same rows. The entry also runs both computing steps
 * on a copy, to refuse a ΔT that gives no finite result.
 */
#include "programs/ephemeris_tests/raruv_program.h"

#include <cmath>

#include "engine/angles.h"
#include "engine/calendar.h"
#include "engine/key_bar.h"
#include "engine/units.h"
#include "platform/files.h"
#include "platform/machine.h"
#include "programs/ephemeris_tests/orbit_position.h"
#include "programs/ephemeris_tests/program_tables.h"
#include "programs/ephemeris_tests/q79_ephemeris.h"

namespace kiro::ephemeris_tests {
namespace {

constexpr int kLeft = 7;
constexpr int kRuleWidth = 70;
constexpr int kKindRow = 8, kKindColumn = 28;
constexpr int kDeltaTRow = 13, kFieldColumn = 24;
constexpr int kChoiceRow = 18;
constexpr int kScreenColumns = 80;

// The node of the Moon's orbit and the Sun's mean longitude, degrees.
constexpr double kNode[2] = {259.1833, -1934.1419};
constexpr double kSunLongitude[2] = {279.6967, 36000.76};
// Nutation in longitude, seconds of arc.
constexpr double kNutNode = 17.2327, kNutNodeRate = 0.01737, kNutSun = 1.273;
// True obliquity, seconds of arc.
constexpr double kObliquity[4] = {84428.26, -46.845, -0.0059, 0.00181};
constexpr double kObliquityNode = 9.21, kObliquitySun = 0.552;

// One row's texts from a column: longitude, latitude, right ascension, declination.
std::string row_text(RaruvProgram& p, const SunRow& r, const char* after_longitude) {
  // The formatter is shared and its texts are overwritten by the next format_angle call, so each
  // text is appended before the next angle is formatted.
  kiro::AngleFormat& f = p.angle;
  kiro::format_angle(f, r.longitude, 0, p.names);
  std::string line = f.texts.unsigned_text + after_longitude;
  kiro::format_angle(f, r.latitude, 0, p.names);
  line += f.texts.signed_text + "   ";
  kiro::format_angle(f, r.ra, 0, p.names);
  line += f.texts.unsigned_text + "  ";
  kiro::format_angle(f, r.de, 0, p.names);
  return line + f.texts.signed_text;
}

}  // namespace

// Methods count from 1, so label 0 stays empty. The others are padded to 19 characters: from
// column 7 they end at column 25, clear of the figures at column 27.
RaruvProgram::RaruvProgram()
    : k(init_orbit_constants()),
      names(read_program_tables()),
      SunMethodLabels{"", "BRUK I/II(HOLSTEDT)", "Q-79               ", "TEN HOL COMPENDIUM "} {}

void raruv_main(pc::Machine& m) {
  for (;;) {
    start_text_screen(m.screen());
    RaruvProgram p;
    raruv_event_entry(m, p);
    pc::Screen& s = m.screen();
    please_wait_box(s);
    chart_epoch_nutation(p);
    p.title1 = "EVENT DATE : " + p.event.date;
    p.dt_text = "DT :" + pc::number_text(p.delta_t) + "s";
    p.time_text = "TIME : " + p.event.time;
    compute_sun_methods(p);
    sun_comparison_table(s, p);
    RaruvChoice choice;
    // Printing leaves the table on the screen, so the menu is shown again; M ends this loop and
    // goes round the outer one.
    do {
      choice = raruv_result_menu(m, p);
    } while (choice == RaruvChoice::kPrinted);
    if (choice == RaruvChoice::kEnd) return;
  }
}

namespace {

// Whether the three methods give finite values for the event as entered.
bool computes_finite(const RaruvProgram& p) {
  // The trial works on a copy, so a refused ΔT leaves the instant and the rows of p as they were.
  RaruvProgram trial = p;
  chart_epoch_nutation(trial);
  compute_sun_methods(trial);
  for (int m = 1; m <= kSunMethods; ++m) {
    const SunRow& r = trial.rows[static_cast<size_t>(m)];
    for (double v : {r.longitude, r.latitude, r.ra, r.de})
      if (!std::isfinite(v)) return false;
  }
  return true;
}

// ΔT at row 13, typed over the `shown` columns that the field shows (the mark "_", after R
// the number typed before), which go at the first key; `shown` becomes the width of the
// answer typed. A number that makes the computation overflow is refused like a text that is
// not a number, the field blanked and read again.
void enter_delta_t(pc::Machine& m, RaruvProgram& p, size_t& shown) {
  pc::Screen& s = m.screen();
  for (;;) {
    s.locate(kDeltaTRow, kFieldColumn);
    p.delta_t = m.input_number(false, shown);
    // The width is read off the cursor, and only while it is still on the field's row and past its
    // first column: a cursor at column 28 gives 28 - 24 = 4.
    if (s.row() == kDeltaTRow && s.col() > kFieldColumn)
      shown = static_cast<size_t>(s.col() - kFieldColumn);
    // The check runs the whole computation, so the date and the time must already be in p.event
    // when ΔT is read.
    if (computes_finite(p)) return;
    m.beep();
    s.locate(kDeltaTRow, kFieldColumn);
    // 80 - 24 + 1 = 57 blanks cover columns 24 to 80 inclusive.
    s.print(kiro::fn_blanks(kScreenColumns - kFieldColumn + 1));
  }
}

}  // namespace

void raruv_event_entry(pc::Machine& m, RaruvProgram& p) {
  pc::Screen& s = m.screen();
  p.event = default_event(m, "12h00m00s");
  draw_event_screen(s, p.event);
  s.locate(kDeltaTRow, 12);
  s.print("DELTA T     _");
  // Kept outside the loop, so that after a Repeat the field still knows how wide the text in it
  // is; 1 is the width of the mark.
  size_t delta_t_shown = 1;
  do {
    s.locate(kKindRow, kKindColumn);
    const std::string kind = m.input_line(false, p.event.kind.size());
    // An empty answer keeps the kind already shown.
    if (!kind.empty()) p.event.kind = kind;
    enter_event_date_time(m, p.event);
    enter_delta_t(m, p, delta_t_shown);
  } while (repeat_entry(m));
  s.locate(kChoiceRow, 6);
  s.print(kiro::fn_blanks(67));
}

void please_wait_box(pc::Screen& s) {
  s.clear();
  s.locate(8, 34);
  // The cursor stays off through the computation and the table until raruv_result_menu turns it
  // on.
  s.cursor_on(false);
  s.color(1, 7);
  s.print(" PLEASE WAIT ");
  s.color(7, 0);
}

void chart_epoch_nutation(RaruvProgram& p) {
  const OrbitConstants& k = p.k;
  SunInstant& at = p.instant;
  at.jd0 = kiro::date_string_to_jd(p.event.date);
  at.ut = kiro::time_text_to_hours(p.event.time);
  at.delta_t = p.delta_t;
  // ΔT is passed as 0 here, so node, longitude and obliquity use T in UT; in this function ΔT
  // enters only the ET fraction below.
  const double T = time_args(at.jd0, at.ut, 0).T;
  // For 12h and a ΔT of 43.2 s this is 0.5 + 0.0005 = 0.5005 days.
  at.etfrac = at.ut / kHoursPerDay + at.delta_t / kSecondsPerDay;
  const double node = fn_norm_deg(kNode[0] + kNode[1] * T);
  const double L = fn_norm_deg(kSunLongitude[0] + kSunLongitude[1] * T);
  at.dpsi =
      (-(kNutNode + kNutNodeRate * T) * fn_sin_deg(k, node) - kNutSun * fn_sin_deg(k, 2 * L)) /
      kSecondsPerDegree;
  // The sum is in seconds of arc and ends in radians, as std::cos needs. At T = 0 the constant
  // alone is 84428.26 / 3600, about 23.4523 degrees.
  const double eps =
      (kObliquity[0] + (kObliquity[1] + (kObliquity[2] + kObliquity[3] * T) * T) * T +
       kObliquityNode * fn_cos_deg(k, node) + kObliquitySun * fn_cos_deg(k, 2 * L)) *
      k.DEG / kSecondsPerDegree;
  p.cos_eps = std::cos(eps);
  p.sin_eps = std::sin(eps);
}

void compute_sun_methods(RaruvProgram& p) {
  // Rows 1 and 3 share the obliquity of chart_epoch_nutation; row 2 is not passed through here
  // because the theory brings its own right ascension and declination.
  auto to_equator = [&](SunRow& r) {
    const Spherical eq = ecliptic_to_equatorial(p.k, r.longitude, r.latitude, p.cos_eps, p.sin_eps);
    r.ra = eq.longitude;
    r.de = eq.latitude;
  };
  p.rows[1] = sun_method_standard(p.instant);
  to_equator(p.rows[1]);
  const TheoryRow theory = sun_method_theory(p.k, p.instant);
  p.rows[2] = theory.row;
  // The theory has to run first, since this method reads the Moon's mean longitude from its
  // result.
  p.rows[3] = sun_method_elements(p.k, p.instant, theory.moon_mean_longitude);
  to_equator(p.rows[3]);
}

void sun_comparison_table(pc::Screen& s, RaruvProgram& p) {
  s.clear();
  s.locate(1, kLeft);
  s.print("POSITIONS OF SUN");
  s.locate(2, kLeft);
  s.print(kiro::fn_rule_double(kRuleWidth));
  s.locate(3, kLeft);
  s.print(p.title1);
  s.locate(3, 40);
  s.print(p.dt_text);
  s.locate(3, 61);
  s.print(p.time_text);
  s.locate(4, kLeft);
  s.print(kiro::fn_rule_single(kRuleWidth));
  s.locate(5, 12);
  s.print("PROGRAMM          LONG         LAT          Ra          De");
  s.locate(6, kLeft);
  s.print(kiro::fn_rule_single(kRuleWidth));
  for (int method = 1; method <= kSunMethods; ++method) {
    // Methods 1 to 3 land on screen rows 7 to 9, just below the rule on row 6.
    s.locate(6 + method, kLeft);
    s.print(p.SunMethodLabels[static_cast<size_t>(method)]);
    s.locate(6 + method, 27);
    s.print(row_text(p, p.rows[static_cast<size_t>(method)], "  "));
  }
}

void print_sun_comparison(pc::Printer& printer, RaruvProgram& p) {
  auto put = [&](const pc::LineBuilder& line) { printer.print_line(line.str()); };
  put(pc::LineBuilder().tab(kLeft).text("POSITIONS OF SUN"));
  put(pc::LineBuilder().tab(kLeft).text(kiro::fn_rule_double(kRuleWidth)));
  put(pc::LineBuilder().tab(kLeft).text(p.title1).tab(34).text(p.dt_text));
  put(pc::LineBuilder().tab(kLeft).text(kiro::fn_rule_single(kRuleWidth)));
  put(pc::LineBuilder().tab(12).text(
      "PROGRAMM           LONG          LAT          Ra         De"));
  put(pc::LineBuilder().tab(kLeft).text(kiro::fn_rule_single(kRuleWidth)));
  for (int method = 1; method <= kSunMethods; ++method) {
    put(pc::LineBuilder()
            .tab(kLeft)
            .text(p.SunMethodLabels[static_cast<size_t>(method)])
            .tab(29)
            .text(row_text(p, p.rows[static_cast<size_t>(method)], "   ")));
  }
  for (int i = 0; i < 3; ++i) printer.print_line("");
  printer.end_listing();
}

RaruvChoice raruv_result_menu(pc::Machine& m, RaruvProgram& p) {
  pc::Screen& s = m.screen();
  s.locate(kKeyBarRow, 10);
  s.cursor_on(true);
  kiro::bar_label(s, " HARDCOPY ---> H ", 1, 3, "   ");
  kiro::bar_label(s, " MENU ---> M ", 6, 3, "   ");
  kiro::bar_label(s, " END of Program ---> E ", 0, 3, "");
  RaruvChoice choice;
  for (;;) {
    const std::string key = m.wait_key();
    auto code = static_cast<unsigned char>(key[0]);
    // Folds small letters to capitals: h is 104 and becomes 72, H. Codes up to 90 stay as they
    // are, and a key that matches none of the three letters is ignored.
    if (code > 90) code -= 32;
    if (code == 'M') {
      choice = RaruvChoice::kNewEvent;
      break;
    }
    if (code == 'E') {
      choice = RaruvChoice::kEnd;
      break;
    }
    if (code == 'H') {
      print_sun_comparison(m.printer(), p);
      choice = RaruvChoice::kPrinted;
      break;
    }
  }
  // The bar is wiped on every way out; after a printout the caller comes back in and draws it
  // again.
  s.locate(kKeyBarRow, kLeft);
  s.print(kiro::fn_blanks(kRuleWidth));
  return choice;
}

}  // namespace kiro::ephemeris_tests
