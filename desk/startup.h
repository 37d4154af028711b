// The start of a menu program: the built-in name and angle tables and the hand-over record
// "D:MENU_NUR.SEQ", through which one program tells the next what the user chose.
#pragma once

#include <string>

#include "engine/chart_state.h"
#include "engine/names.h"
#include "platform/machine.h"

namespace kiro {

inline constexpr const char* kMenuStateFile = "D:MENU_NUR.SEQ";

// The hand-over record.
struct MenuState {
  short item = 0;               // the main program's own item that started the chain
  double menu = 0;              // the MAIN-MENU item last chosen, 1 to 7
  double charts = 0;            // kSelectorRadix, kSelectorEpoch or kSelectorBoth
  double positions_stored = 0;  // 1 when the planet file of the chart holds its positions
  double base_exported = 0;     // 1 when "D:HAUS0.IPH" holds the base chart
};

// Reads the five values of the record; a missing file or drive is the error report.
MenuState read_menu_state(const pc::Files& files);
// Reads only the first four values, as the programs started from outside the menu do.
MenuState read_menu_state_head(const pc::Files& files);
// Writes the record whole as one line, the values in print zones at columns 1, 15, 29, 43, 57.
void write_menu_state(const pc::Files& files, const MenuState& state);
std::string menu_state_line(const MenuState& state);

// The tables, the record, and the cursor off at row 1, column 1.
void startup_load_state(pc::Machine& machine, NameTables& names, MenuState& state,
                        const StartupOptions& options);

// The first steps of every menu program: the 80 × 25 colour text mode, then the start-up state.
void program_entry(pc::Machine& machine, NameTables& names, MenuState& state,
                   const StartupOptions& options);

}  // namespace kiro
