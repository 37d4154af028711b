// KIRO_7M ("KIRO_7M.EXE"), started from outside the menu: the dual test of the radix and the
// epoch against a list of events (item 3 of the hand-over record), or the correction of a
// birth time (item 4), with the result menu of each event. It returns to the suite's main
// program by starting "KIRO.EXE".
#pragma once

#include "platform/machine.h"
#include "programs/dual_test/state.h"

namespace kiro::dual_test {

// Event i run: its header texts, the hit counter from 0, the test of the mode and the sort of
// its hits.
void run_event(pc::Machine& machine, DualTestState& s, int i);

// correction_followup, after a key of the result menu in CORRECTION: T asks for a new birth
// time, C for a new combination; then the events run again from event 1 with cleared hits.
// False when the combination menu was left with EXIT: nothing changes and nothing runs again.
bool correction_followup(pc::Machine& machine, DualTestState& s, int key);

// main_loop: the combination (CORRECTION; EXIT there ends the program), the event list,
// the orb and the output, the charts, then the events in turn with their result menus; ends
// only by leaving the program.
[[noreturn]] void main_loop(pc::Machine& machine, DualTestState& s);

// startup: the text mode, the tables, the first four values of the hand-over record,
// then the main loop.
[[noreturn]] void startup(pc::Machine& machine, DualTestState& s);

// The program's entry.
void entry(pc::Machine& machine);

}  // namespace kiro::dual_test
