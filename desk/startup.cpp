/*
 * Reads and writes the one-line hand-over record and brings a menu program to its start-up state.
 * Reader and writer keep the same field order, so a field moved in one must move in the other.
 * program_entry prepares the screen first, then leaves the tables, record and cursor to
 * startup_load_state.
 */
#include "desk/startup.h"

#include "engine/angles.h"

namespace kiro {
namespace {

// The menu state file's fields in their order; the fifth only when `base_exported` is asked for.
MenuState read_menu_fields(const pc::Files& files, bool base_exported) {
  pc::InputFile in = files.open_input(kMenuStateFile);
  MenuState s;
  // The item is held within 16 bits: 40000 in the file becomes 32767.
  s.item = static_cast<short>(CINT(in.read_number()));
  s.menu = in.read_number();
  s.charts = in.read_number();
  s.positions_stored = in.read_number();
  // When not asked for, base_exported keeps its default 0, whatever the file holds.
  if (base_exported) s.base_exported = in.read_number();
  return s;
}

}  // namespace

MenuState read_menu_state(const pc::Files& files) {
  return read_menu_fields(files, true);
}

MenuState read_menu_state_head(const pc::Files& files) {
  return read_menu_fields(files, false);
}

std::string menu_state_line(const MenuState& s) {
  return pc::LineBuilder()
      .number(s.item)
      .zone()
      .number(s.menu)
      .zone()
      .number(s.charts)
      .zone()
      .number(s.positions_stored)
      .zone()
      .number(s.base_exported)
      .str();
}

void write_menu_state(const pc::Files& files, const MenuState& state) {
  files.write_lines(kMenuStateFile, {menu_state_line(state)});
}

void startup_load_state(pc::Machine& machine, NameTables& names, MenuState& state,
                        const StartupOptions& options) {
  fill_name_tables(names, options);
  // Replaces the whole record, so values the caller set in `state` beforehand are lost.
  state = read_menu_state(machine.files());
  machine.screen().locate(1, 1);
  machine.screen().cursor_on(false);
}

void program_entry(pc::Machine& machine, NameTables& names, MenuState& state,
                   const StartupOptions& options) {
  machine.set_rows(25);
  machine.screen().color(7, 0);
  machine.screen().clear();
  startup_load_state(machine, names, state, options);
}

}  // namespace kiro
