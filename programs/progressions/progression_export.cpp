/*
 * Derives the export code of the progressed pair from the selection u, and lets the pair out while
 * that code belongs to a key and the progressed charts are marked ready.
 */
#include "programs/progressions/progression_export.h"

#include "engine/angles.h"

namespace kiro::progressions {

ExportCode progression_export_code(short u) {
  // u = 1 gives 3 and u = 7 gives 6; 9 gives 7, and 0 gives 2.5, which CINT rounds to the even 2.
  return CINT((u + 5) / 2.0);
}

PairExport progression_pair_export(const ProgressionsState& tables) {
  return PairExport{
      .ready =
          [&tables](const DeskState& state) {
            const ExportCode code = progression_export_code(tables.u);
            return code >= kFirstProgressionCode && code <= kLastProgressionCode &&
                   state.ephemeris.derived_ready == kProgressedChartsReady;
          },
      .code = [&tables](const DeskState&) { return progression_export_code(tables.u); },
      .labels =
          [&tables](const DeskState&) {
            // Needs a chosen key, so ready has to be asked first: with u = 9 the index lies past
            // the last entry, 8, and at() would throw.
            return std::array<std::string, 2>{tables.table.at(tables.u).date,
                                              tables.table.at(tables.u + 1).date};
          },
      .log_every_export = false,
  };
}

}  // namespace kiro::progressions
