#include "programs/kiro/data.h"

#include "desk/export_files.h"
#include "engine/angles.h"
#include "engine/chart_state.h"
#include "engine/names.h"
#include "programs/kiro/suite_programs.h"

namespace kiro::kiro {
namespace {

constexpr const char* kNoon = "12h00m00s";
// ET - UT of the present years, in seconds.
constexpr const char* kPresentDeltaT = "69";
constexpr const char* kTodayKind = "TODAY";

bool same_chart(const ChartDataRecord& a, const ChartDataRecord& b) {
  return chart_file_lines(a) == chart_file_lines(b);
}

// The planet-position file of chart k, by the start-up table.
const std::string& planet_file(int k) {
  static const NameTables names = [] {
    NameTables n;
    fill_name_tables(n, StartupOptions{});
    return n;
  }();
  return names.PlanetFileNames[static_cast<size_t>(k)];
}

// 1 when the planet files of every chart the selector names are on the drive.
double positions_on_drive(const pc::Files& files, double charts) {
  const bool both = CINT(charts) == kSelectorBoth;
  for (int k : {kChartRadix, kChartEpoch}) {
    const bool named = both || base_chart_of(charts) == k;
    if (named && !files.exists(planet_file(k))) return 0;
  }
  return 1;
}

// The record on the drive no longer promises planets or a base-chart export that are gone.
void withdraw_promises(const pc::Files& files, KiroData& data) {
  if (!data.record) return;
  MenuState r = *data.record;
  if (positions_on_drive(files, r.charts) == 0) r.positions_stored = 0;
  if (!files.exists(kBaseExportFile)) r.base_exported = 0;
  if (r.positions_stored == data.record->positions_stored &&
      r.base_exported == data.record->base_exported) {
    return;
  }
  write_menu_state(files, r);
  data.record = r;
}

}  // namespace

ChartDataRecord sample_radix() {
  return {"Albert Einstein", "Ulm", "03/14/1879", "10h50m00s", "-10.0000", "48.2400", "-5"};
}

ChartDataRecord sample_epoch() {
  return {"Albert Einstein", "Ulm", "06/16/1878", "02h44m00s", "-10.0000", "48.2400", "-5"};
}

EventRecord sample_event() {
  return {"Wedding", "Bern", "01/06/1903", "12h00m00s", "-7.2600", "46.5700", "1"};
}

std::vector<std::string> chart_file_lines(const ChartDataRecord& c) {
  return {c.name, c.place, c.date, c.time, c.long_text, c.lat_text, c.delta_t_text};
}

EventRecord default_event(const ChartDataRecord& radix, const std::string& today) {
  const std::string date = today.substr(0, 2) + "/" + today.substr(3, 2) + "/" + today.substr(6, 4);
  return {kTodayKind, radix.place, date, kNoon, radix.long_text, radix.lat_text, kPresentDeltaT};
}

bool prepare_first_run(const pc::Files& files) {
  files.create_drive();
  if (files.exists(kRadixFile) || files.exists(kEpochFile)) return false;
  files.write_lines(kRadixFile, chart_file_lines(sample_radix()));
  files.write_lines(kEpochFile, chart_file_lines(sample_epoch()));
  // An event or a record already there is the user's and stays.
  if (!files.exists(kEventFile)) write_event_record(files, sample_event());
  if (!files.exists(kMenuStateFile)) {
    MenuState first;
    first.item = kItemMainMenu;
    first.menu = 1;
    first.charts = kSelectorRadix;
    write_menu_state(files, first);
  }
  return true;
}

KiroData load_kiro_data(const pc::Files& files) {
  KiroData data;
  for (int k : {kChartRadix, kChartEpoch}) {
    if (files.exists(chart_file_name(k))) {
      data.stored[k] = read_chart_data_record(files, chart_file_name(k));
      data.charts[k] = *data.stored[k];
    }
  }
  if (files.exists(kMenuStateFile)) {
    data.record = read_menu_state(files);
    const short charts = CINT(data.record->charts);
    if (charts == kSelectorEpoch || charts == kSelectorBoth) data.selector = charts;
  }
  return data;
}

void store_chart(const pc::Files& files, KiroData& data, int k) {
  if (data.stored[k] && same_chart(*data.stored[k], data.charts[k])) return;
  // A planet file or "D:HAUS0.IPH" on the drive always holds the current data of its chart: a
  // chart that changed takes its planet file and the base-chart export with it. Both are gone,
  // and the record says so, before the new chart is written, so that a program started at any
  // moment finds the old chart with its files or the new one without them.
  files.check_removable(planet_file(k));
  files.check_removable(kBaseExportFile);
  // The record may have to say so: one that cannot be written stops the store before anything
  // is deleted, instead of leaving it to promise files that are gone.
  if (data.record) files.check_writable(kMenuStateFile);
  files.remove_matching(planet_file(k));
  files.remove_matching(kBaseExportFile);
  withdraw_promises(files, data);
  files.write_lines(chart_file_name(k), chart_file_lines(data.charts[k]));
  data.stored[k] = data.charts[k];
}

MenuState store_data(const pc::Files& files, KiroData& data, MenuState record,
                     const std::string& today) {
  for (int k : {kChartRadix, kChartEpoch}) store_chart(files, data, k);
  // A change of the base chart takes the export, which was written for the old one, with it.
  if (!data.record || base_chart_of(data.record->charts) != base_chart_of(record.charts)) {
    files.remove_matching(kBaseExportFile);
  }
  if (!files.exists(kEventFile))
    write_event_record(files, default_event(data.charts[kChartRadix], today));
  record.positions_stored = positions_on_drive(files, record.charts);
  record.base_exported = files.exists(kBaseExportFile) ? 1 : 0;
  write_menu_state(files, record);
  data.record = record;
  return record;
}

}  // namespace kiro::kiro
