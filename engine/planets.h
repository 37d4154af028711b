// The ephemeris driver: the apparent geocentric longitude and latitude of the Sun, the Moon
// and Mercury to Pluto for a chart's instant, with the "WORKING PLANETS" progress display, the
// choice of charts to compute, and the planet-position files through which a base chart's
// positions pass to the next program.
#pragma once

#include "engine/chart_state.h"
#include "engine/ephemeris_tables.h"
#include "engine/ephemeris_time.h"
#include "engine/names.h"

namespace pc {
class Screen;
class Files;
}  // namespace pc

namespace kiro {

// What the driver draws on and writes to.
struct EngineIo {
  pc::Screen& screen;
  const pc::Files& files;
  const NameTables& names;
};

// A column of the progress display: step × index + base, the index being the progress
// column index or, with by_chart, the chart index.
struct ColumnRule {
  int step = 13;
  int base = 0;
  bool by_chart = false;
  int at(int progress_column, int chart) const {
    return step * (by_chart ? chart : progress_column) + base;
  }
};

// Where the progress display stands. A body's name goes to row body + name_row_base at the
// names column (sample 0) and five columns further (sample 1).
struct ProgressLayout {
  int header_row = 3;
  int header_column = 16;  // "WORKING PLANETS"
  int title_row = 3;
  ColumnRule title{13, 22};
  int name_row_base = 4;
  ColumnRule names{13, 21};
};

// How a program's form of the driver differs from the common one.
struct PlanetForm {
  ProgressLayout progress;
  SampleTiming timing;
  // The derived-charts-ready flag once charts 2 and 3 are computed; 0 leaves it as it is.
  double derived_ready_value = 7;
  // Whether the ephemeris arrays are cleared after the computation.
  bool clear_after = true;
};

// Computes the chart(s) due: charts 2 and 3 when the chart index is above 1; otherwise the
// base chart of `charts` (7 radix, 8 epoch) or both (9), each written to its planet-position
// file, which sets positions_stored to 1. The chart index is left at the chart computed, 2
// after both base charts, 4 after the derived charts. The caller clears the screen first.
void compute_planets(ChartState& s, Ephemeris& eph, const EngineIo& io, double charts,
                     double& positions_stored, const PlanetForm& form = {});

// Charts 2 and 3 (progress columns 2 and 3), the derived-charts-ready flag, then the arrays
// cleared; writes no file. Needs the fundamental arguments loaded. Leaves the chart index at 4.
void compute_planets_events(ChartState& s, Ephemeris& eph, const EngineIo& io,
                            const PlanetForm& form = {});

// LON and LAT of points 1 to 10 of the chart in the chart-index cell from its JD0 and ET
// fraction. Needs the fundamental arguments loaded and the Moon-only flag other than 1.
void compute_planets_for_chart(ChartState& s, Ephemeris& eph, const EngineIo& io,
                               const PlanetForm& form = {});

// The geocentric positions of bodies 1 to `bodies` at the two samples t: the series of the Sun,
// the Moon and the inner planets, those of the outer planets when the bodies go beyond the fast
// ones (kFastBodyCount), then the geocentric step. The progress display shows each body as
// its series runs. Needs the fundamental arguments loaded.
void geocentric_samples(Ephemeris& eph, const std::array<double, 2>& t, int bodies = kBodyCount);

// The planet-position file of the chart in the chart-index cell: ten lines of LON and LAT,
// the latitude in the next print zone; then positions_stored = 1.
void write_planet_file(const ChartState& s, const EngineIo& io, double& positions_stored);

// What reading a planet-position file does when the file ends before its twenty numbers.
enum class ShortPlanetFile {
  ReadAsZeros,  // the numbers missing read as 0
  Fails,        // the error report, naming the file
};

// LON and LAT of points 1 to 10 of the chart in the chart-index cell from its file, exactly
// as written.
void read_planet_file(ChartState& s, const EngineIo& io,
                      ShortPlanetFile short_file = ShortPlanetFile::ReadAsZeros);

}  // namespace kiro
