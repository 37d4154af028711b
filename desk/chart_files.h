// The chart and event files of drive D: and the loading of a menu program's data from them: the
// base chart (radix or epoch) from its chart file, the event from "D:EVENT.SEQ", the numbers
// and display texts made from their texts, and the base chart's planet positions.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "desk/desk_state.h"
#include "engine/chart_frame.h"
#include "engine/usable_numbers.h"
#include "platform/files.h"
#include "platform/machine.h"

namespace kiro {

inline constexpr const char* kRadixFile = "D:RADIX.SEQ";
inline constexpr const char* kEpochFile = "D:EPOCH.SEQ";
inline constexpr const char* kEventFile = "D:EVENT.SEQ";

// A program's own step that works on the whole state (its job, its ephemeris driver, ...).
using ProgramStep = std::function<void(pc::Machine&, DeskState&)>;

// "D:RADIX.SEQ" and "D:EPOCH.SEQ", written by the suite's main program: seven text items, on
// seven lines or on fewer lines separated by commas (a comma ends an item).
struct ChartDataRecord {
  std::string name;  // the person's name, shown in listing headers
  std::string place;
  std::string date;          // "MM/DD/YYYY"
  std::string time;          // UT, "12h00m00s"
  std::string long_text;     // packed D.MMSS, west positive
  std::string lat_text;      // packed D.MMSS, north positive
  std::string delta_t_text;  // seconds
};

ChartDataRecord read_chart_data_record(const pc::Files& files, std::string_view file_name);

// "D:EVENT.SEQ": seven lines of one text each. The file is read line by line, so a comma
// typed into the kind or the place stays in its field.
struct EventRecord {
  std::string kind;
  std::string place;
  std::string date;
  std::string time;
  std::string long_text;
  std::string lat_text;
  std::string delta_t_text;

  std::vector<std::string> lines() const;
};

EventRecord read_event_record(const pc::Files& files);
// Writes the file whole.
void write_event_record(const pc::Files& files, const EventRecord& event);
// The event texts of a chart, and back.
EventRecord event_record_of(const ChartRecord& chart);
void set_event_texts(ChartRecord& chart, const EventRecord& event);

// The chart a selector loads: 8 the epoch (chart 1); 7, and anything else, the radix (chart
// 0). The menu programs work on one base chart, so "both" (9) loads the radix.
short base_chart_of(double charts);
// The chart file of chart k: the epoch's for 1, the radix's otherwise.
const char* chart_file_name(int k);

// Longitude, latitude and DELTA T of a chart from its texts: the packed values with their
// sign, a text that is not a number giving 0.
void set_place_numbers(ChartRecord& chart);
// "LONG :" and "LAT  :" with the sign-or-blank degree texts (point-index cell 0), the date
// display (chart title + ": " + DATE) and the UT display ("UT : " + TIME) of chart k.
void set_chart_displays(ChartState& chart, const NameTables& names, int k);
// The record's texts into chart k (its name into the base name), then its numbers and
// displays.
// The six texts of a chart file beside the name, into a chart and back.
void set_chart_texts(ChartRecord& chart, const ChartDataRecord& data);
void copy_chart_texts(const ChartRecord& chart, ChartDataRecord& data);

void set_chart_data(ChartState& chart, const NameTables& names, int k, const ChartDataRecord& data);

// The fields of chart k's instant as its chart file holds them, and those of the event as
// "D:EVENT.SEQ" holds them (the Julian day of its date, its UT, its DELTA T).
InstantData chart_instant_data(const ChartRecord& chart, int k);
InstantData event_instant_data(const ChartRecord& event);
// The instant of chart k, loaded from its chart file with its frame: the error report when the
// file's fields put it where the ephemeris cannot compute it.
void check_chart_instant(const ChartState& chart, int k);

// The base chart of the hand-over record's selector from its chart file, its numbers and
// displays, and its frame (chart_set_time), its instant checked (check_chart_instant); the
// chart-index cell and the base chart index name it. The chart file is read every time.
void load_selected_chart(const pc::Files& files, DeskState& state, const FrameForm& frame = {});
// The event into chart 2 when the event-loaded flag is not 1; the flag is then 1.
void read_event_file(const pc::Files& files, DeskState& state);
// From chart 2's texts: its longitude, latitude, DELTA T and UT, and the two event labels.
// The event's Julian day and frame are left to the job that needs them.
void derive_event(DeskState& state);

// The base chart's planets 1 to 10: computed when the hand-over record says none are stored
// (the screen cleared, progress column 1, `compute` or the common ephemeris driver, then
// planets_computed_this_run = 1), otherwise read from its planet-position file; then
// chart_equatorial for the chart in the chart-index cell, whose positions must be finite. True
// when they were computed.
bool load_or_compute_planets(pc::Machine& machine, DeskState& state,
                             const ProgramStep& compute = {});

}  // namespace kiro
