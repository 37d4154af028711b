// KIRO, the suite's main program: the screen with the radix and the epoch, the chart selector,
// the programs of the suite and the keys that start them; the entry of a chart's data; and the
// run from the first screen to the program started.
#pragma once

#include <functional>
#include <string_view>

#include "desk/chart_files.h"
#include "platform/machine.h"
#include "programs/kiro/data.h"

namespace kiro::kiro {

// Whether a program file can be started, its executable being built.
using ProgramCheck = std::function<bool(std::string_view program_file)>;

// The screen's rows.
inline constexpr int kChartHeadingRow = 5;  // " RADIX " and " EPOCH "; their fields below
inline constexpr int kSelectorRow = 13;     // "CHARTS  : "
inline constexpr int kProgramsCaptionRow = 15;
inline constexpr int kFirstProgramRow = 16;  // the MAIN-MENU items left, the others right
// The columns of the radix (left half) and the epoch (right half), and of the program lists.
inline constexpr int kLeftColumn = 2;
inline constexpr int kRightColumn = 42;

// Draws the main screen: title box, both charts (the selected ones headed in 14 on 1), the
// selector, the programs (one not built in colour 8 with "(not built)"), the key bar.
void draw_kiro_screen(pc::Screen& screen, const KiroData& data, const ProgramCheck& available);

// The data entry of chart k (0 radix, 1 epoch) on a screen of its own: the name, then the
// event entry's fields of place, date, time, longitude, latitude and DELTA T, with the
// Repeat/Continue box. A field left empty keeps its text; longitude, latitude and DELTA T take
// only a number. Each pass through the fields is stored as soon as its last field is entered.
void chart_entry(pc::Machine& machine, KiroData& data, int k);

// The program: the first run's sample data, the screen, and its keys: R and P enter the radix
// and the epoch, C steps the selector through RADIX, EPOCH and both, a program's key stores the
// data and starts it (a program not built is not taken), E stores the data and ends.
[[noreturn]] void kiro_main(pc::Machine& machine, const ProgramCheck& available);

}  // namespace kiro::kiro
