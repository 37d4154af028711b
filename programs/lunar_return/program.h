// KIRO_2 ("KIRO_2.EXE"), the menu program of main-menu item 3: the current and the prenatal
// sidereal lunar return of the event, cast as charts 2 and 3 and shown one after the other with
// their key bar and printed listing, then the shared main menu. Its forms of the desk's steps
// make up its MenuProgram: no aspect angles, the chart frame counting days from J2000.0
// directly, an event entry that stamps the built-in location and resets no drawing files, and
// the export pair of code 2.
#pragma once

#include "desk/desk_state.h"
#include "desk/event_entry.h"
#include "desk/export_files.h"
#include "desk/main_menu.h"
#include "engine/chart_frame.h"
#include "platform/machine.h"
#include "programs/lunar_return/lunar_search.h"

namespace kiro::lunar_return {

inline constexpr int kOwnItem = 3;
// The export code of the pair "D:HAUS2.IPH" and "D:HAUS21.IPH".
inline constexpr ExportCode kLunarExportCode = 2;
// The derived-charts-ready flag once the return charts' planets are computed.
inline constexpr double kChartsReady = 3;

// The location every event entered here carries: 6°38'49" east, 49°45'14" north, DELTA T 59 s.
inline constexpr const char* kDefaultLongText = " -6.3849";
inline constexpr const char* kDefaultLatText = " 49.4514";
inline constexpr const char* kDefaultDeltaTText = " 59";

// KIRO_2's own state beside the desk's.
struct LunarReturnState {
  LunarReturns returns;
};

// The chart frame of every chart of the program.
inline constexpr FrameForm kFrameForm{.j2000_direct = true};

// The event's LONG and LAT displays, built as a chart's are.
void set_event_displays(DeskState& state);
// The event's numbers and labels from its texts, then its displays.
void parse_event_data(DeskState& state);
// Chart 2's LONG, LAT and DELTA T texts become the built-in location.
void set_default_event_location(DeskState& state);

// Charts 2 and 3 from the found instants: chart 3 at chart 2's place with DELTA T 0, each UT
// less its DELTA T, then the frame and the Part of Fortune, RA and DE.
void frame_return_charts(DeskState& state);

// The date and time texts of each framed return chart, which every screen, printout and export
// shows: those of its UT, which DELTA T can take below 0h of the found instant's day.
void date_return_charts(DeskState& state, LunarReturns& returns);

// The job after every load: the base chart's planets, the search under " PLEASE WAIT ", the
// return charts' planets, the wait prompt, the frames, then the current return chart and, on
// P, the prenatal one.
void lunar_return_driver(pc::Machine& machine, DeskState& state, LunarReturnState& lunar);

// The return charts for the drawing program once their planets were computed: line 1 of each
// file the date of its return.
PairExport lunar_pair_export(const LunarReturnState& lunar);

// The event entry of key M: the built-in location, no reset of the drawing files, the event
// parsed again after it was written.
EventEntryForm event_entry_form();

MenuProgram menu_program(LunarReturnState& lunar);

// The program's entry: the menu program from its start.
void entry(pc::Machine& machine);

}  // namespace kiro::lunar_return
