// The state of a menu program as one object: the start-up tables and the hand-over record, the
// chart and ephemeris tables, and the shared cells through which the desk's routines and a
// program's own routines pass what the user chose. A program builds one at start and hands it
// to every routine by reference; a test builds a fresh one.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "desk/startup.h"
#include "engine/chart_state.h"
#include "engine/ephemeris_tables.h"
#include "engine/names.h"

namespace kiro {

// The code of an exported chart pair for the drawing program (see export_files.h).
using ExportCode = short;

// What the positions screens and the key bars tell their callers.
inline constexpr double kViewMenu = 0;        // leave to the main menu
inline constexpr double kViewPositions = 1;   // the positions (also: the listing was printed)
inline constexpr double kViewSubMenu = 2;     // the program's sub-menu
inline constexpr double kViewAspects = 2;     // the same value in the programs with aspects
inline constexpr double kViewBareHeader = 5;  // a listing header without any rule

// One text row of a listing header beyond the two standard ones: texts at columns 7, 34 and
// `right_column`.
struct HeaderRow {
  std::string left;
  std::string middle;
  std::string right;
  int right_column = 60;
};

// The texts a caller sets before it shows or prints a listing.
struct ListingTexts {
  std::string title;
  std::string second_title;  // beside the title, where a program's form has one
  // Rows 3 and 4 of the header: left texts at column 7, middle texts at column 34; the base
  // chart's date display and UT display stand at columns 59 and 62.
  std::array<std::string, 2> left;
  std::array<std::string, 2> middle;
  std::optional<HeaderRow> third_row;
  // The text at column 60 of the positions caption line (the chart's RAMC text).
  std::string column60;
  // The positions rule is drawn on row offset + 6, the point lines on offset + 7 to + 18.
  short row_offset = 1;
};

struct DeskState {
  NameTables names;
  MenuState menu;
  ChartState chart;
  // The ephemeris tables; its derived_ready is the derived-charts-ready flag of the export.
  Ephemeris ephemeris;

  // 1 once "D:EVENT.SEQ" has been read; 0 again after a new event was entered.
  double event_loaded = 0;
  // The chart loaded from the chart file (0 radix, 1 epoch).
  short base_chart = 0;
  // 1 once this run computed the base chart's planets instead of reading them.
  double planets_computed_this_run = 0;
  // "EVENT DATE : " + DATE(2), and the ditto line with the event's time.
  std::string event_date_label;
  std::string event_time_label;

  ListingTexts listing;
  double view_mode = kViewMenu;
  // 1 after the positions were printed from the key bar, until the bar is left.
  double hardcopy_done = 0;
  // Set to 1 by the key P of the positions key bar.
  double prenatal_requested = 0;

  ExportCode export_code = 0;
  // The code this run last appended to the code log; 0 at program start.
  ExportCode last_code_logged = 0;
};

}  // namespace kiro
