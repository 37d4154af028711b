// KIRO_8's menus: its title box, the combination of points, and the framed result menu of an
// event, with the keys it serves itself (the positions, the listings, the repeated aspect list,
// its printout and the search by body, new data and the end). The title box and the framed
// menu are drawn as the dual test draws its own.
#pragma once

#include <string>
#include <vector>

#include "desk/desk_state.h"
#include "platform/machine.h"
#include "programs/solar_return/solar_state.h"
#include "prompts/framed_menu.h"

namespace kiro::solar_return {

// solar_return_title_box: " SOLAR RETURN " at column 34.
void solar_return_title_box(pc::Screen& screen);

// solar_combination_menu: the combination asked until a number from 1 to 3 is typed; 1 the
// planets, 2 the house cusps, 3 both as chart points, the moving points 1 to 11. Another number
// in that range changes nothing.
void solar_combination_menu(pc::Machine& machine, SearchSettings& search);

// The lines of the result menu of event n as they stand.
std::vector<std::string> result_menu_lines(const SolarReturnState& solar, int n);

// solar_result_menu: the result menu of the current event until a key that the main loop
// acts on: 'C', 'X', 'M' or 'A' (either case). N starts "KIRO.EXE", E ends the program.
char solar_result_menu(pc::Machine& machine, DeskState& state, SolarReturnState& solar);

}  // namespace kiro::solar_return
