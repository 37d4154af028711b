// KIRO_5 ("KIRO_5.EXE"), the menu program of main-menu items 5 and 6: the current and prenatal
// transits and the mundane (MDO) transits of the base chart. Its job runs after every load; its
// forms of the desk's steps make up its MenuProgram.
#pragma once

#include "desk/desk_state.h"
#include "desk/export_files.h"
#include "desk/main_menu.h"
#include "platform/machine.h"
#include "programs/transits/state.h"

namespace kiro::transits {

// The export code of the transit pair "D:HAUS7.IPH" and "D:HAUS71.IPH".
inline constexpr ExportCode kTransitExportCode = 7;

// transit_dispatch, the job after every load: the base chart's planets and speculum, then item
// 5 (transits_run) or 6 (mdo_transits_run) by the hand-over record's menu; for any other menu
// the derived charts are only set up.
void transit_dispatch(pc::Machine& machine, DeskState& state, TransitsState& tables);

// The current and prenatal transit charts once they are computed, with an empty first line in
// each file; code 7 is logged when it is not the code logged last.
PairExport transit_pair_export();

// The whole program around the desk's main menu; `tables` lives as long as the program.
MenuProgram menu_program(TransitsState& tables);

void entry(pc::Machine& machine);

}  // namespace kiro::transits
