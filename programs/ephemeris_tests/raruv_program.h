// RARUV: the apparent geocentric position of the Sun for one event by three methods side by
// side (longitude, latitude, right ascension, declination), printed on request, started over
// for a new event.
#pragma once

#include <array>
#include <string>

#include "engine/angle_format.h"
#include "engine/names.h"
#include "programs/ephemeris_tests/event_entry.h"
#include "programs/ephemeris_tests/orbit_constants.h"
#include "programs/ephemeris_tests/sun_methods.h"

namespace pc {
class Machine;
class Printer;
class Screen;
}  // namespace pc

namespace kiro::ephemeris_tests {

inline constexpr int kSunMethods = 3;

// Everything one run of the program holds, as at program start.
struct RaruvProgram {
  OrbitConstants k;
  kiro::NameTables names;
  std::array<std::string, kSunMethods + 1> SunMethodLabels;  // by method 1 to 3
  EventTexts event;
  double delta_t = 0;  // seconds
  SunInstant instant;
  double cos_eps = 0, sin_eps = 0;  // the chart's true obliquity
  std::array<SunRow, kSunMethods + 1> rows{};
  kiro::AngleFormat angle;
  std::string title1, dt_text, time_text;

  RaruvProgram();
};

// The program: every new event starts again from a fresh RaruvProgram.
void raruv_main(pc::Machine& m);

// Kind, date, time (default 12h00m00s) and ΔT, with the Repeat/Continue box.
void raruv_event_entry(pc::Machine& m, RaruvProgram& p);

// The cleared screen with " PLEASE WAIT " at row 8, column 34, the cursor off.
void please_wait_box(pc::Screen& screen);

// JD0, UT, the ET fraction, the nutation in longitude and the true obliquity of the event.
void chart_epoch_nutation(RaruvProgram& p);

// The three methods with right ascension and declination for every row.
void compute_sun_methods(RaruvProgram& p);

void sun_comparison_table(pc::Screen& screen, RaruvProgram& p);
void print_sun_comparison(pc::Printer& printer, RaruvProgram& p);

enum class RaruvChoice { kNewEvent, kPrinted, kEnd };
RaruvChoice raruv_result_menu(pc::Machine& m, RaruvProgram& p);

}  // namespace kiro::ephemeris_tests
