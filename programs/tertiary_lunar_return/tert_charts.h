// The tertiary lunar return charts: chart 2 ("CURR") cast for the from point of the current
// return and chart 3 ("PREN") for that of the prenatal return, both at the event's place with
// DELTA T 0; their positions one after the other with a key bar to print them, to export them
// for the drawing program, or to go back to the sub-menu or the main menu.
#pragma once

#include "desk/desk_state.h"
#include "desk/export_files.h"
#include "platform/machine.h"
#include "programs/tertiary_lunar_return/tert_returns.h"

namespace kiro::tertiary_lunar_return {

// The derived-charts-ready flag once the return charts are computed.
inline constexpr double kChartsReady = 7;

// JD0 (the Julian day at 0h of the instant's date) and UT (hours) of a chart cast for the
// instant x; with DELTA T 0 the chart's UT is the found (ephemeris) instant.
struct ChartInstant {
  double jd0;
  double ut;
};
ChartInstant return_chart_instant(double x);

// Charts 2 and 3 from the from points of the last search: place, frame and planets (with the
// "WORKING PLANETS" progress), and the pair they make for the drawing program.
void cast_return_charts(pc::Machine& machine, DeskState& state, TertiaryLunarReturnState& tert);

// The pair for the drawing program: ready once the return charts were computed, with the code
// and labels of the charts as they were cast.
PairExport tert_pair_export(const TertiaryLunarReturnState& tert);

// Key P under the listing: the charts cast, then the current and the prenatal chart's
// positions. True when the user asked for the sub-menu (S, after the pair was exported);
// false when the job ends (M, or leaving the prenatal chart other than by H or S).
bool tert_lunar_positions(pc::Machine& machine, DeskState& state, TertiaryLunarReturnState& tert);

}  // namespace kiro::tertiary_lunar_return
