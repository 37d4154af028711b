// The programs of the suite as the main program offers them: the key that starts each, its
// label on the screen, its program file, and what the hand-over record tells it.
#pragma once

#include <span>
#include <string>

namespace kiro::kiro {

// The items of the main program's own menu, which the hand-over record's `item` carries to the
// program started: the directions-to-a-date program reads 1 or 2, the dual-test program 3 or
// 4. The menu programs pass the item on and take one below 5 for the two-chart progress
// display of those programs, so they are given 5; the items of the other programs are never
// read.
enum KiroItem : short {
  kItemDirectionsToDate = 1,
  kItemStarResearch = 2,
  kItemDualTest = 3,
  kItemCorrection = 4,
  kItemMainMenu = 5,
  kItemSolarReturn = 6,
  kItemPlanetTheory = 7,
  kItemSunMethods = 8,
  kItemSorting = 9,
};

struct SuiteProgram {
  char key;                  // upper case; digits for the MAIN-MENU items
  const char* label;         // at most 18 characters
  const char* program_file;  // as the programs start each other ("KIRO_1.EXE")
  short item;
  double menu;  // the MAIN-MENU item a menu program serves; 0 for the others

  // A menu program works on the radix or on the epoch, never on both.
  bool menu_program() const { return menu > 0; }
  // The program file without ".EXE", as the screen names it.
  std::string name() const;
};

// The seven MAIN-MENU items, each through the menu program that serves it.
std::span<const SuiteProgram> main_menu_programs();
// The programs that no menu program starts.
std::span<const SuiteProgram> other_programs();
// The program a key (upper case) starts; nothing for any other key.
const SuiteProgram* program_of_key(int key);

}  // namespace kiro::kiro
