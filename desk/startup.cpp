#include "desk/startup.h"

#include <array>

#include "engine/angles.h"

namespace kiro {
namespace {

constexpr const char* kSignAbbrevs = "ARTAGECALEVILISCSACPAQPI";

// The built-in data lines, in the order they are read: chart letters and titles, point names,
// then the aspect angles (engine/names.h).
constexpr std::array<const char*, 4> kChartData = {"R", "E", "RADIX ", "EPOCH "};
constexpr std::array<const char*, kPointCount> kPointNameData = {
    "ET",  "SUN", "MON", "MER", "VEN", "MAR", "JUP", "SAT", "URA", "NEP",
    "PLU", "NOD", "PAF", "MC ", "11 ", "12 ", "ASC", " 2 ", " 3 "};
constexpr std::array<const char*, 4> kPlanetFileData = {"D:PL_RADIX.SEQ", "D:PL_EPOCH.SEQ",
                                                        "D:PL_CURR.SEQ", "D:PL_PREN.SEQ"};

// The menu state file's fields in their order; the fifth only when `base_exported` is asked for.
MenuState read_menu_fields(const pc::Files& files, bool base_exported) {
  pc::InputFile in = files.open_input(kMenuStateFile);
  MenuState s;
  s.item = static_cast<short>(CINT(in.read_number()));
  s.menu = in.read_number();
  s.charts = in.read_number();
  s.positions_stored = in.read_number();
  if (base_exported) s.base_exported = in.read_number();
  return s;
}

}  // namespace

void fill_name_tables(NameTables& names, const StartupOptions& options) {
  names.SignAbbrevs = kSignAbbrevs;
  names.ChartLabels[0] = kChartData[0];
  names.ChartLabels[1] = kChartData[1];
  names.ChartTitles[0] = kChartData[2];
  names.ChartTitles[1] = kChartData[3];
  for (int i = 0; i < kPointCount; ++i) names.PointNames[i] = kPointNameData[i];
  if (options.aspect_angles) fill_aspect_angles(names);
  if (options.mundane_aspects) names.MundaneAspectAngles = kMundaneAspectAngles;
  for (size_t i = 0; i < kPlanetFileData.size(); ++i) names.PlanetFileNames[i] = kPlanetFileData[i];
}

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
