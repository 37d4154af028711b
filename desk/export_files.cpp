/*
 * Writes the chart files and the code log, and keeps the DeskState flags that decide what is
 * written next. write_haus0_file writes the base chart once, guarded by menu.base_exported, then
 * hands over to write_haus_pair, which asks the program's PairExport functions for readiness, code
 * and labels. reset_graphic_files deletes the files and clears that guard, so the next export step
 * writes the base chart again.
 */
#include "desk/export_files.h"

#include <string>

#include "engine/chart_state.h"

namespace kiro {

std::vector<std::string> ChartExportFile::lines() const {
  std::vector<std::string> out{label};
  for (double lon : longitudes) out.push_back(pc::number_text(lon));
  return out;
}

ChartExportFile chart_export_file(const std::string& name, const std::string& label,
                                  const PositionTable& positions, int k) {
  ChartExportFile f{name, label, {}};
  // Points count from 1 and the array from 0: point 18 goes to slot 17.
  for (int i = 1; i <= kExportedPoints; ++i)
    f.longitudes[static_cast<size_t>(i - 1)] = positions.LON(k, i);
  return f;
}

std::string pair_file_name(ExportCode code, bool first) {
  // Code 7 gives "D:HAUS7.IPH" and "D:HAUS71.IPH". Code 10 would end in 0 and give the base
  // chart's name, but the range check in write_haus_pair stops it first.
  std::string digits = std::to_string(code);
  return "D:HAUS" + digits.substr(digits.size() - 1) + (first ? ".IPH" : "1.IPH");
}

void ChartCodeLog::start_fresh(const pc::Files& files) {
  files.write_lines(kFile, {pc::number_text(kExportResetMark)});
}

void ChartCodeLog::append(const pc::Files& files, ExportCode code) {
  files.append_lines(kFile, {pc::number_text(code)});
}

std::function<bool(const DeskState&)> ready_flag(double value) {
  return [value](const DeskState& s) { return s.ephemeris.derived_ready == value; };
}

void write_haus0_file(const pc::Files& files, DeskState& state, const PairExport& pair) {
  if (state.menu.base_exported != 1) {
    state.export_code = kExportBaseChart;
    const int b = state.base_chart;
    const ChartExportFile base =
        chart_export_file(kBaseExportFile, state.chart.record(b).time, state.chart.positions, b);
    files.write_lines(base.name, base.lines());
    state.menu.base_exported = 1;
  }
  write_haus_pair(files, state, pair);
}

void write_haus_pair(const pc::Files& files, DeskState& state, const PairExport& pair) {
  // The code function is called only once the pair is ready. With either function unset the code
  // becomes 10, which the range check below turns away.
  const bool ready = pair.ready && pair.code && pair.ready(state);
  const ExportCode code = ready ? pair.code(state) : kExportNothing;
  if (code < kFirstPairCode || code > kLastPairCode) {
    state.export_code = kExportNothing;
    return;
  }
  state.export_code = code;
  // Codes 3, 3, 4 in a row log 3 and 4, yet both files are rewritten all three times.
  if (pair.log_every_export || code != state.last_code_logged) {
    ChartCodeLog::append(files, code);
    state.last_code_logged = code;
  }
  const std::array<std::string, 2> labels =
      pair.labels ? pair.labels(state) : std::array<std::string, 2>{};
  const ChartExportFile first =
      chart_export_file(pair_file_name(code, true), labels[0], state.chart.positions, kChartEvent);
  const ChartExportFile second = chart_export_file(pair_file_name(code, false), labels[1],
                                                   state.chart.positions, kChartPrenatal);
  files.write_lines(first.name, first.lines());
  files.write_lines(second.name, second.lines());
}

void reset_graphic_files(const pc::Files& files, DeskState& state) {
  // A read-only drawing file stops the reset before the log or any file is touched.
  files.check_removable(kExportPattern);
  state.export_code = kExportResetMark;
  ChartCodeLog::start_fresh(files);
  // At least one file matches the pattern, so the deletion always has something to delete.
  files.write_lines(kResetExportFile, {pc::number_text(kExportResetMark)});
  files.remove_matching(kExportPattern);
  state.menu.base_exported = 0;
}

}  // namespace kiro
