// The natal charts of the programs started from outside the menu: the radix, the epoch or
// both read from their chart files with their frames, and their planets read from the planet
// files or computed and written there.
#pragma once

#include "desk/chart_files.h"
#include "desk/desk_state.h"
#include "engine/chart_frame.h"
#include "engine/planets.h"
#include "platform/machine.h"

namespace kiro::radix_epoch {

// The natal charts of the hand-over record's selector: 7 the radix, 8 the epoch, 9 (or more)
// both. A selector below 9 that names no chart takes the radix.
struct NatalCharts {
  bool both = false;
  short chart = 0;  // the one chart when not both

  int first() const { return both ? 0 : chart; }
  int last() const { return both ? 1 : chart; }
  // The chart of the listing headers: the one chart, the radix with both.
  short header() const { return both ? 0 : chart; }
  // The entry of the chart titles that names the charts taking part (" R/E  " for both).
  short title_index() const { return both ? 2 : chart; }
};

NatalCharts natal_charts(double selector);

// The two samples of the natal and the return charts: the day from 0.02 back, 0.01 added
// before each sample, then the ET fraction.
inline constexpr SampleTiming kSolarSampleTiming{SampleClock::kRunningDay, 0.02};

// KIRO_8's frame of a natal chart: the cusps into LON only, without their poles and oblique
// ascensions.
inline const FrameForm kNatalFrame{.cusp_frame = false};

// chart_place_setup: the record's texts into chart k (its name as the shared name), the
// longitude, latitude and DELTA T from them with the "LONG :", "LAT  :", date and UT texts,
// then JD0 and UT from the date and time texts and the chart's frame, its instant checked
// (check_chart_instant).
void chart_place_setup(DeskState& state, int k, const ChartDataRecord& data,
                       const FrameForm& frame);

// read_radix_seq and read_epoch_seq: "D:RADIX.SEQ" into chart 0, "D:EPOCH.SEQ" into chart 1,
// each followed by chart_place_setup.
void read_radix_seq(const pc::Files& files, DeskState& state, const FrameForm& frame = kNatalFrame);
void read_epoch_seq(const pc::Files& files, DeskState& state, const FrameForm& frame = kNatalFrame);

// load_chart_data: the chart files of the natal charts taking part; the base chart of the
// desk's state is their header chart.
void load_chart_data(const pc::Files& files, DeskState& state, const NatalCharts& charts,
                     const FrameForm& frame = kNatalFrame);

// The natal form of the ephemeris driver: "WORKING PLANETS" at row 3, column 10, the chart's
// title at column 13K + 30, the body names from row 5 in columns 13K + 28 and 13K + 33; the
// samples from JD0 - 0.02; the ephemeris arrays kept.
PlanetForm natal_planet_form();

// The natal charts' planets: with positions stored, the planet file of each natal chart read;
// otherwise the screen cleared and the charts computed, each written to its planet file
// (positions_stored becomes 1 in memory). Then the Part of Fortune and the equatorial positions
// of each chart, which must be finite (check_chart_positions).
void load_natal_planets(pc::Machine& machine, DeskState& state, const NatalCharts& charts);

}  // namespace kiro::radix_epoch
