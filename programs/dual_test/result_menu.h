// KIRO_7M's menus: the title box and the combination of the correction, the questions of a
// run (the orb, the screen or the printer), and the framed result menu of an event with the
// keys it serves itself.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/machine.h"
#include "programs/dual_test/state.h"

namespace kiro::dual_test {

// A number typed after `prompt` at (row, column) and ended by Enter, asked again at the same
// place (the refused answer blanked) while `refused` holds for it.
double ask_number(pc::Machine& machine, int row, int column, const std::string& prompt,
                  const std::function<bool(double)>& refused);

// correction_title_box: " CORRECTION " in the double-line box on rows 2 to 6 of a cleared screen.
void correction_title_box(pc::Screen& screen);

// correction_combination_menu: the three combinations and EXIT = 4 under the title box; the
// number typed, asked again while it is above 4.
double correction_combination_menu(pc::Machine& machine);

// The orb in minutes on row r = 2 × the entry's screen position + 6 (row 6 of a cleared screen
// when that lies past row 22), asked again while it is 0; then the choice of the screen (S) or
// the printer (P) two rows below.
void ask_orb_and_output(pc::Machine& machine, DualTestState& s);

// event_menu_header: number, ". EVENT [ ", date, " ]   " and the kind padded to 21 characters.
std::string event_menu_header(const TestEventList& events, int i);

// The lines of the result menu of event i inside its frames: with T and C in CORRECTION, X
// while events follow, otherwise M.
std::vector<std::string> result_menu_lines(const DualTestState& s, int i);

// dual_test_result_menu: the menu of the current event until a key that the main loop acts on
// (H, X, M, T, C and keys without a meaning), which it returns upper-cased (-1 for an extended
// key). It serves RETURN (the menu again), N and Esc (start "KIRO.EXE"), E (the end), P (the
// positions), Y (the orb statistics), D (the search for directions) and R (the list again).
int dual_test_result_menu(pc::Machine& machine, DualTestState& s);

}  // namespace kiro::dual_test
