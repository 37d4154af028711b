// Q_79: asks for the date and time of one event, computes the Sun, the Moon and the eight
// planets by its own theory, shows them as longitude, latitude, right ascension, declination
// and right ascension in time, prints the table on request and starts over for a new event.
#pragma once

#include <string>
#include <vector>

#include "engine/angle_format.h"
#include "engine/names.h"
#include "programs/ephemeris_tests/data_block.h"
#include "programs/ephemeris_tests/event_entry.h"
#include "programs/ephemeris_tests/q79_ephemeris.h"

namespace pc {
class Machine;
class Printer;
class Screen;
}  // namespace pc

namespace kiro::ephemeris_tests {

// Everything one run of the program holds, as at program start.
struct Q79Program {
  kiro::NameTables names;
  EventTexts event;
  double jd0 = 0;
  double ut = 0;  // hours
  Q79Ephemeris eph;
  std::vector<DataItem> outer_block;
  kiro::AngleFormat angle;
  std::string title1, title2;
  bool printed = false;

  Q79Program();
};

// The program: every new event starts again from a fresh Q79Program.
void q79_main(pc::Machine& m);

// The E V E N T screen with its defaults (time 00h00m00s), the date and time, the
// Repeat/Continue box.
void q79_event_entry(pc::Machine& m, Q79Program& p);

// The ten bodies with the progress screen; false when the outer-planet table failed its end
// mark ("FALSCH !!!" shown).
bool compute_working_planets(pc::Screen& screen, Q79Program& p);

void show_planet_positions(pc::Screen& screen, Q79Program& p);
void print_planet_positions(pc::Printer& printer, Q79Program& p);

enum class Q79Choice { kNewEvent, kEnd };
// The key bar of row 24 until N or E; H prints the table and shows the bar without its
// HARDCOPY entry.
Q79Choice q79_result_menu(pc::Machine& m, Q79Program& p);

}  // namespace kiro::ephemeris_tests
