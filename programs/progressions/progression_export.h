// The progressed pair for the drawing program: "D:HAUS" + code + ".IPH" with the PRO chart and
// "D:HAUS" + code + "1.IPH" with the RE chart, the code 3, 4, 5 or 6 by the key shown.
#pragma once

#include "desk/desk_state.h"
#include "desk/export_files.h"
#include "programs/progressions/state.h"

namespace kiro::progressions {

inline constexpr ExportCode kFirstProgressionCode = 3;  // BIJA
inline constexpr ExportCode kLastProgressionCode = 6;   // TERT II

// (u + 5) / 2 rounded: 3, 4, 5 and 6 for the keys B, S, 1 and 2; outside 3 to 6 for no key.
ExportCode progression_export_code(short u);

// The pair of the key last shown, once the progressed charts are computed and while a key is
// chosen; line 1 of each file is the date text of its instant. Its code is logged when it is
// not the code logged last.
PairExport progression_pair_export(const ProgressionsState& tables);

}  // namespace kiro::progressions
