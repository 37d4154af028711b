/*
 * Runs one event after another: entry, computation, display, then a menu that either starts the
 * next event or returns. A pass builds a new Q79Program, so neither positions nor the constants
 * changed by the outer planets carry over. The texts from the entry serve both the computation and
 * the titles, and the screen and the printer share body_line and obliquity_text for their values.
 */
#include "programs/ephemeris_tests/q79_program.h"

#include "engine/angles.h"
#include "engine/calendar.h"
#include "engine/key_bar.h"
#include "platform/files.h"
#include "platform/machine.h"
#include "programs/ephemeris_tests/inner_planets.h"
#include "programs/ephemeris_tests/moon_theory.h"
#include "programs/ephemeris_tests/outer_planet_data.h"
#include "programs/ephemeris_tests/outer_planets.h"
#include "programs/ephemeris_tests/program_tables.h"
#include "programs/ephemeris_tests/sun_theory.h"

namespace kiro::ephemeris_tests {
namespace {

constexpr char kDitto = '"';
constexpr int kLeft = 7;
constexpr int kRuleWidth = 70;
constexpr int kMenuColumn = 15;
constexpr int kMenuWidth = 63;
constexpr int kFirstBodyRow = 8;
// Bodies 1 to 5 by their own theories; the outer planets come from the driver.
void (*const kInnerTheories[])(Q79Ephemeris&) = {sun_theory, moon_theory, mercury_theory,
                                                 venus_theory, mars_theory};

// One body's line: sign form, latitude, right ascension, declination, right ascension in time.
std::string body_line(Q79Program& p, int b, const char* before_time, const char* after_time) {
  // A format_angle call leaves its texts in f, where latitude and declination share signed_text,
  // so a text must be appended before the next call. Right ascension over 15 gives hours: 90°
  // becomes 6 h.
  const kiro::PositionTable& pos = p.eph.positions;
  kiro::AngleFormat& f = p.angle;
  f.mode = kiro::kFormatSignForm;
  kiro::format_angle(f, pos.LON(0, b), b, p.names);
  std::string line = f.texts.sign_form + "  ";
  kiro::format_angle(f, pos.LAT(0, b), b, p.names);
  line += f.texts.signed_text + "   ";
  kiro::format_angle(f, pos.RA(0, b), b, p.names);
  line += f.texts.unsigned_text + "  ";
  kiro::format_angle(f, pos.DE(0, b), b, p.names);
  line += f.texts.signed_text + before_time;
  return line + kiro::time_text(f, pos.RA(0, b) / 15, p.names, b) + after_time;
}

// "E7 = " and "EP = " with the true and the mean obliquity.
std::string obliquity_text(Q79Program& p, const char* label, double radians) {
  // The obliquities are kept in radians; by the time of display, DEG is the value outer_frame left
  // in k.
  return label + kiro::unsigned_text(p.angle, radians / p.eph.k.DEG, p.names);
}

}  // namespace

Q79Program::Q79Program() : names(read_program_tables()), outer_block(outer_planet_block()) {
  eph.k = init_orbit_constants();
}

void q79_main(pc::Machine& m) {
  for (;;) {
    start_text_screen(m.screen());
    Q79Program p;
    q79_event_entry(m, p);
    p.jd0 = kiro::date_string_to_jd(p.event.date);
    p.ut = kiro::time_text_to_hours(p.event.time);
    // On false the driver has shown its message and the bodies from the failing one on are not
    // stored, so the program ends instead of showing positions.
    if (!compute_working_planets(m.screen(), p)) m.end_program();
    p.title1 = "EVENT DATE : " + p.event.date;
    p.title2 = std::string("  ") + kDitto + "   TIME : " + p.event.time;
    show_planet_positions(m.screen(), p);
    if (q79_result_menu(m, p) == Q79Choice::kEnd) return;
  }
}

void q79_event_entry(pc::Machine& m, Q79Program& p) {
  p.event = default_event(m, "00h00m00s");
  draw_event_screen(m.screen(), p.event);
  do {
    enter_event_date_time(m, p.event);
  } while (repeat_entry(m));
}

bool compute_working_planets(pc::Screen& s, Q79Program& p) {
  constexpr int kRowBase = 4, kNameColumn = 52;
  p.eph.time = time_args(p.jd0, p.ut, 0);
  s.clear();
  s.locate(3, 16);
  s.cursor_on(false);
  s.print("WORKING PLANETS");
  s.locate(3, 51);
  s.print(p.names.ChartTitles[kiro::kChartRadix]);
  // The Sun must come first, since geocentric_apparent and store_body_position read its results
  // for later bodies. Bodies 1 to 5 take rows 5 to 9, and the driver goes on at row 10.
  for (int body = 1; body <= 5; ++body) {
    s.locate(body + kRowBase, kNameColumn);
    s.print_line(p.names.PointNames[static_cast<size_t>(body)]);
    kInnerTheories[body - 1](p.eph);
  }
  // This comes last because outer_frame replaces PI, DEG and ARCSEC in p.eph.k, and the inner
  // theories are to run with the values set at the start.
  return outer_planets_driver(p.eph, p.outer_block, s, p.names.PointNames);
}

void show_planet_positions(pc::Screen& s, Q79Program& p) {
  s.clear();
  s.locate(1, 34);
  s.print("POSITIONS OF PLANETS");
  s.locate(2, kLeft);
  s.print(kiro::fn_rule_double(kRuleWidth));
  s.locate(3, kLeft);
  s.print(p.title1);
  s.locate(3, 34);
  s.print(obliquity_text(p, "E7 = ", p.eph.sun.eps));
  s.locate(4, kLeft);
  s.print(p.title2);
  s.locate(4, 34);
  s.print(obliquity_text(p, "EP = ", p.eph.sun.eps0));
  s.locate(5, kLeft);
  s.print(kiro::fn_rule_single(kRuleWidth));
  s.locate(6, 12);
  s.print("LONG          LAT          RA          DE          Ra'");
  s.locate(7, kLeft);
  s.print(kiro::fn_rule_single(kRuleWidth));
  for (int b = 1; b <= kiro::kBodyCount; ++b) {
    // Body 1 stands on row 8 and body 10 on row 17.
    s.locate(kFirstBodyRow + b - 1, kLeft);
    s.print(body_line(p, b, "     ", "     "));
  }
}

// Repeats the screen's layout with tabs at the same columns, with a shorter gap before the time
// column and no trailing blanks.
void print_planet_positions(pc::Printer& printer, Q79Program& p) {
  auto put = [&](const pc::LineBuilder& line) { printer.print_line(line.str()); };
  put(pc::LineBuilder().tab(34).text("POSITIONS OF PLANETS"));
  put(pc::LineBuilder().tab(kLeft).text(kiro::fn_rule_double(kRuleWidth)));
  put(pc::LineBuilder().tab(kLeft).text(p.title1).tab(34).text(
      obliquity_text(p, "E7 = ", p.eph.sun.eps)));
  put(pc::LineBuilder().tab(kLeft).text(p.title2).tab(34).text(
      obliquity_text(p, "EP = ", p.eph.sun.eps0)));
  put(pc::LineBuilder().tab(kLeft).text(kiro::fn_rule_single(kRuleWidth)));
  put(pc::LineBuilder().tab(12).text("LONG          LAT          RA          DE          Ra"));
  put(pc::LineBuilder().tab(kLeft).text(kiro::fn_rule_single(kRuleWidth)));
  for (int b = 1; b <= kiro::kBodyCount; ++b)
    put(pc::LineBuilder().tab(kLeft).text(body_line(p, b, "   ", "")));
  printer.print_line("");
  printer.print_line("");
  printer.end_listing();
}

Q79Choice q79_result_menu(pc::Machine& m, Q79Program& p) {
  pc::Screen& s = m.screen();
  for (;;) {
    s.locate(kKeyBarRow, kMenuColumn);
    // The bar is blanked first because it is redrawn shorter once the HARDCOPY label is dropped.
    s.print(kiro::fn_blanks(kMenuWidth));
    s.locate(kKeyBarRow, kMenuColumn);
    if (!p.printed) kiro::bar_label(s, " HARDCOPY ---> H ", 6, 3, "   ");
    kiro::bar_label(s, " NEW EVENT ---> N ", 14, 4, "   ");
    kiro::bar_label(s, " END ---> E ", 0, 7, "");
    for (;;) {
      const std::string key = m.wait_key();
      auto code = static_cast<unsigned char>(key[0]);
      // Lower case folds to upper: 'n' is 110 and becomes 78, 'N'. An empty key reads as code 0
      // and matches nothing, so the loop waits for another.
      if (code > 90) code -= 32;
      if (code == 'N') return Q79Choice::kNewEvent;
      if (code == 'E') return Q79Choice::kEnd;
      if (code == 'H') {
        print_planet_positions(m.printer(), p);
        p.printed = true;
        // Leaves the key loop only; the outer loop then redraws the bar.
        break;
      }
    }
  }
}

}  // namespace kiro::ephemeris_tests
