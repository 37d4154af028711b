// The files the menu programs leave for the external chart-drawing program: the base chart in
// "D:HAUS0.IPH", each program's pair of derived charts in "D:HAUS" + code + ".IPH" and
// "D:HAUS" + code + "1.IPH", and the log of the codes written, "D:COKE.SEQ". The export step
// runs before every main menu; a new event resets the files.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "desk/desk_state.h"
#include "platform/files.h"

namespace kiro {

// ExportCode (desk_state.h): 1 primary directions, 2 lunar returns, 3 to 6 progressions, 7
// transits, 8 and 9 tertiary lunar returns; and these three, never logged but the reset mark.
inline constexpr ExportCode kExportBaseChart = 0;   // held while "D:HAUS0.IPH" is written
inline constexpr ExportCode kExportNothing = 10;    // no pair to export
inline constexpr ExportCode kExportResetMark = 11;  // the first line of a fresh code log
inline constexpr ExportCode kFirstPairCode = 1;
inline constexpr ExportCode kLastPairCode = 9;

inline constexpr const char* kBaseExportFile = "D:HAUS0.IPH";
inline constexpr const char* kResetExportFile = "D:HAUS.IPH";
inline constexpr const char* kExportPattern = "D:*.IPH";
inline constexpr int kExportedPoints = 18;

// One file for the drawing program: a label line (the base chart's TIME text, or a label of
// the program), then the longitudes of points 1 to 18, one per line.
struct ChartExportFile {
  std::string name;
  std::string label;
  std::array<double, kExportedPoints> longitudes{};

  std::vector<std::string> lines() const;
};

// The export of chart k under a file name and a label.
ChartExportFile chart_export_file(const std::string& name, const std::string& label,
                                  const PositionTable& positions, int k);
// "D:HAUS" + the last digit of the code + ".IPH" (first = true) or + "1.IPH".
std::string pair_file_name(ExportCode code, bool first);

// "D:COKE.SEQ": one export code per line.
struct ChartCodeLog {
  static constexpr const char* kFile = "D:COKE.SEQ";
  // The log replaced by the single line of the reset mark.
  static void start_fresh(const pc::Files& files);
  static void append(const pc::Files& files, ExportCode code);
};

// How a program exports its pair of derived charts (charts 2 and 3). A default PairExport
// exports nothing.
struct PairExport {
  // Whether the derived charts are ready (most programs: the derived-charts-ready flag holds
  // their value; see ready_flag).
  std::function<bool(const DeskState&)> ready;
  // The code of the pair; a code outside 1 to 9 exports nothing.
  std::function<ExportCode(const DeskState&)> code;
  // Line 1 of the first and of the second file.
  std::function<std::array<std::string, 2>(const DeskState&)> labels;
  // Append the code at every export, not only when it differs from the code logged last.
  bool log_every_export = false;
};

// The readiness test "the derived-charts-ready flag holds `value`".
std::function<bool(const DeskState&)> ready_flag(double value);

// The export step before the main menu: "D:HAUS0.IPH" with the base chart unless the
// hand-over record says it holds it already, then the pair when it is ready.
void write_haus0_file(const pc::Files& files, DeskState& state, const PairExport& pair);
// The pair alone: export_code from the program, its log line when it is new (or always, by
// the program's choice), and both files written whole; export_code = 10 when the pair is not
// ready.
void write_haus_pair(const pc::Files& files, DeskState& state, const PairExport& pair);
// A new event: the code log holds only the reset mark, every "D:*.IPH" is deleted, and the
// next export step writes "D:HAUS0.IPH" again. A read-only "D:*.IPH" is the failure "cannot
// write file" before the log or any file is changed.
void reset_graphic_files(const pc::Files& files, DeskState& state);

}  // namespace kiro
