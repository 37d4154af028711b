// KIRO_1 ("KIRO_1.EXE"), the menu program of main-menu items 1 and 2: the positions and the
// speculum of the base chart, and its primary directions to the event date with their aspects.
// Its job runs after every load; its forms of the desk's steps make up its MenuProgram.
#pragma once

#include "desk/desk_state.h"
#include "desk/export_files.h"
#include "desk/main_menu.h"
#include "platform/machine.h"
#include "programs/primary_directions/directions_item.h"

namespace kiro::primary_directions {

// The export code of the directed pair "D:HAUS1.IPH" and "D:HAUS11.IPH".
inline constexpr ExportCode kDirectionsExportCode = 1;

// KIRO_1's ephemeris driver: the base chart, with its progress column placed by the chart
// index while the hand-over record's item is below 5.
void compute_base_planets(pc::Machine& machine, DeskState& state);

// Item 1: the key bar POSITIONS, SPECULUM, MENU (with HARDCOPY once a page was shown or
// printed) and its pages, until M or C.
void positions_page_loop(pc::Machine& machine, DeskState& state, PrimaryDirectionsState& tables);

// The job after every load: the planets, the speculum of the base chart, then item 2's
// directions when the hand-over record's menu is 2, otherwise item 1's pages.
void directions_dispatch(pc::Machine& machine, DeskState& state, PrimaryDirectionsState& tables);

// The directed charts 2 and 3 for the drawing program once the directions page has copied
// them, logged with code 1 at every export; line 1 of each file is its directed RAMC.
PairExport directions_pair_export(const PrimaryDirectionsState& tables);

// The whole program around the desk's main menu; `tables` lives as long as the program.
MenuProgram menu_program(PrimaryDirectionsState& tables);

// The program's entry: the normal colours 7 on 0, then the menu program.
void entry(pc::Machine& machine);

}  // namespace kiro::primary_directions
