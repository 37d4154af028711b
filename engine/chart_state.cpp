#include "engine/chart_state.h"

#include <cstdio>
#include <cstdlib>

namespace kiro {

void check_index(int i, int n, const char* what) {
  if (i >= 0 && i < n) return;
  std::fprintf(stderr, "%s %d out of range 0 to %d\n", what, i, n - 1);
  std::abort();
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
