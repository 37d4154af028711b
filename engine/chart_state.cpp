/*
 * Holds the access checks for the chart tables: positions take charts 0 to 3 and points 0 to 19,
 * while records take charts 0 to 7, so a return chart 4 to 7 has a record but faults on a position
 * access.
 */
#include "engine/chart_state.h"

#include <string>

#include "platform/failure.h"

namespace kiro {

// The message gives the last allowed index, so i = 4 with n = 4 reports "4 out of range 0 to 3".
void check_index(int i, int n, const char* what) {
  if (i >= 0 && i < n) return;
  throw pc::program_fault(std::string(what) + " " + std::to_string(i) + " out of range 0 to " +
                          std::to_string(n - 1));
}

double& PositionTable::cell(Column& c, int k, int p) {
  check_index(k, kChartCount, "chart index");
  check_index(p, kMaxPoints, "point index");
  return c[k][p];
}

double PositionTable::cell(const Column& c, int k, int p) {
  check_index(k, kChartCount, "chart index");
  check_index(p, kMaxPoints, "point index");
  return c[k][p];
}

void PositionTable::clear_chart(int k) {
  check_index(k, kChartCount, "chart index");
  // Pointers are listed so that the member columns themselves are cleared, not copies.
  for (Column* c : {&lon_, &lat_, &ra_, &de_, &pole_, &oa_}) (*c)[k].fill(0);
}

ChartRecord& ChartState::record(int k) {
  check_index(k, kChartRecordCount, "chart index");
  return records_[k];
}

const ChartRecord& ChartState::record(int k) const {
  check_index(k, kChartRecordCount, "chart index");
  return records_[k];
}

}  // namespace kiro
