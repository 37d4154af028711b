/*
 * Holds the two fixed program tables from which the main screen is drawn and its keys are looked
 * up. Both live as long as the program, so the spans and pointers handed out stay valid.
 */
#include "programs/kiro/suite_programs.h"

#include <array>
#include <string_view>

#include "desk/main_menu.h"

namespace kiro::kiro {
namespace {

// In each row the key, the index into kItemPrograms and the menu number must agree; the item is
// the same for all seven.
constexpr std::array<SuiteProgram, kMenuItems> kMainMenu = {{
    {'1', "POSITIONS/SPECULUM", kItemPrograms[1], kItemMainMenu, 1},
    {'2', "PRIMARY DIRECTIONS", kItemPrograms[2], kItemMainMenu, 2},
    {'3', "LUNAR RETURN", kItemPrograms[3], kItemMainMenu, 3},
    {'4', "SEC./TERT. DIRECT.", kItemPrograms[4], kItemMainMenu, 4},
    {'5', "TRANSITS", kItemPrograms[5], kItemMainMenu, 5},
    {'6', "MDO's", kItemPrograms[6], kItemMainMenu, 6},
    {'7', "TERT. LUNAR RETURN", kItemPrograms[7], kItemMainMenu, 7},
}};

// Two program files appear twice, and the item tells the started program which job is meant. Keys
// must avoid R, P, C and E, which the main loop takes first.
constexpr std::array<SuiteProgram, 8> kOthers = {{
    {'S', "SOLAR RETURN", "KIRO_8.EXE", kItemSolarReturn, 0},
    {'D', "DUAL TEST", "KIRO_7M.EXE", kItemDualTest, 0},
    {'T', "TIME CORRECTION", "KIRO_7M.EXE", kItemCorrection, 0},
    {'W', "DIRECTIONS to DATE", "KIRO_6M.EXE", kItemDirectionsToDate, 0},
    {'X', "STAR RESEARCH", "KIRO_6M.EXE", kItemStarResearch, 0},
    {'Q', "PLANET THEORY", "Q_79.EXE", kItemPlanetTheory, 0},
    {'U', "SUN by 3 METHODS", "RARUV.EXE", kItemSunMethods, 0},
    {'O', "SORTING DEMO", "SIFTSHOW.EXE", kItemSorting, 0},
}};

constexpr std::string_view kProgramSuffix = ".EXE";

}  // namespace

std::string SuiteProgram::name() const {
  std::string_view file = program_file;
  // "KIRO_7M.EXE" becomes "KIRO_7M"; a file without the upper-case suffix keeps its full name.
  if (file.ends_with(kProgramSuffix)) file.remove_suffix(kProgramSuffix.size());
  return std::string(file);
}

std::span<const SuiteProgram> main_menu_programs() {
  return kMainMenu;
}
std::span<const SuiteProgram> other_programs() {
  return kOthers;
}

const SuiteProgram* program_of_key(int key) {
  for (auto list : {main_menu_programs(), other_programs()}) {
    for (const SuiteProgram& p : list) {
      if (p.key == key) return &p;
    }
  }
  return nullptr;
}

}  // namespace kiro::kiro
