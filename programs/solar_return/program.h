// KIRO_8 ("KIRO_8.EXE"), started from outside the menu: the sidereal solar returns, current and
// prenatal, of a list of events for the radix, the epoch or both, their solar directions PRO
// and RE with their aspects to the natal charts, and the listings of the returns. It returns
// to the suite's main program by starting "KIRO.EXE".
#pragma once

#include "desk/desk_state.h"
#include "platform/machine.h"
#include "programs/solar_return/solar_state.h"

namespace kiro::solar_return {

// The start-up tables: the desk's, with the title " R/E  " of both natal charts, the solar
// return labels as the titles of charts 4 to 7, and the negative aspect angles.
void fill_solar_tables(NameTables& names);

// event_progress_header: the headings of event n, then " WORKING PRECESSION " with the long
// heading on row 3 and " PLEASE WAIT " on row 6 of a cleared screen.
void event_progress_header(pc::Screen& screen, SolarReturnState& solar, int n);

// The work on event n before its result menu: the returns, their charts and the directions.
void work_event(pc::Machine& machine, DeskState& state, SolarReturnState& solar, int n);

// main_loop: the natal charts, the event list, then each event in turn with its result
// menu, more events or a new combination; ends only by leaving the program.
[[noreturn]] void main_loop(pc::Machine& machine, DeskState& state, SolarReturnState& solar);

// startup: the text mode, the tables, the first four values of the hand-over record,
// the combination, then the main loop.
[[noreturn]] void startup(pc::Machine& machine, DeskState& state, SolarReturnState& solar);

// The program's entry.
void entry(pc::Machine& machine);

}  // namespace kiro::solar_return
