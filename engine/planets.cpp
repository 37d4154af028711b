/*
 * Computes the ecliptic positions of the ten bodies for the base or the derived charts and moves
 * base positions to and from text files. Each chart is evaluated at two close instants, whose
 * geocentric results feed the apparent positions. The chart-index cell carries the current chart
 * through all steps, so the loops here run on that cell itself.
 */
#include "engine/planets.h"

#include <string>
#include <vector>

#include "engine/angles.h"
#include "engine/apparent.h"
#include "engine/series_inner.h"
#include "engine/series_outer.h"
#include "engine/units.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/screen.h"

namespace kiro {
namespace {

void show_progress_header(const ChartState& s, const Ephemeris& eph, const EngineIo& io,
                          const ProgressLayout& layout) {
  io.screen.cursor_on(false);
  io.screen.locate(layout.header_row, layout.header_column);
  io.screen.print("WORKING PLANETS");
  check_index(s.K, static_cast<int>(io.names.ChartTitles.size()), "chart title");
  io.screen.locate(layout.title_row, layout.title.at(eph.progress_column, s.K));
  io.screen.print(io.names.ChartTitles[s.K]);
}

// Clearing also zeroes the mean arguments, so read_fundamental_args must run again before another
// computation.
void finish(Ephemeris& eph, const PlanetForm& form) {
  if (form.clear_after) clear_ephemeris_arrays(eph);
}

}  // namespace

// Each chart treated must already hold jd0 and etfrac. The selector `charts` counts only when the
// chart-index cell is 0 or 1; from 2 up, both derived charts are computed instead and no file is
// written.
void compute_planets(ChartState& s, Ephemeris& eph, const EngineIo& io, double charts,
                     double& positions_stored, const PlanetForm& form) {
  read_fundamental_args(eph.args);
  if (s.K > kChartEpoch) {
    compute_planets_events(s, eph, io, form);
    return;
  }
  if (charts < kSelectorBoth) {
    // Selector 7 gives chart 0 and selector 8 gives chart 1.
    s.K = CINT(charts - kSelectorRadix);
    compute_planets_for_chart(s, eph, io, form);
    write_planet_file(s, io, positions_stored);
  } else {
    // The cell is left at 2, so it must be set back before the base charts can be computed again;
    // otherwise the next call takes the derived branch.
    for (s.K = kChartRadix; s.K <= kChartEpoch; ++s.K) {
      eph.progress_column = s.K;
      compute_planets_for_chart(s, eph, io, form);
      write_planet_file(s, io, positions_stored);
    }
  }
  finish(eph, form);
}

// Expects the mean arguments to be loaded, as compute_planets does first. The cell ends at 4,
// which has a record but no row in the position table.
void compute_planets_events(ChartState& s, Ephemeris& eph, const EngineIo& io,
                            const PlanetForm& form) {
  for (s.K = kChartEvent; s.K <= kChartPrenatal; ++s.K) {
    eph.progress_column = s.K;
    compute_planets_for_chart(s, eph, io, form);
    if (form.derived_ready_value != 0) eph.derived_ready = form.derived_ready_value;
  }
  finish(eph, form);
}

void compute_planets_for_chart(ChartState& s, Ephemeris& eph, const EngineIo& io,
                               const PlanetForm& form) {
  const ProgressLayout& layout = form.progress;
  ChartRecord& r = s.current();
  // An empty name marks the planets as computed, so the name from an earlier file read must go.
  r.planet_file.clear();
  show_progress_header(s, eph, io, layout);
  // The screen is attached only while this chart is worked on; the reset at the end keeps later
  // computations from showing body names.
  eph.progress = {&io.screen, &io.names, layout.name_row_base,
                  layout.names.at(eph.progress_column, s.K)};
  geocentric_samples(eph, sample_times(form.timing, r.jd0, r.etfrac));
  apparent_positions(eph, s.positions, s.K);
  eph.progress = {};
}

// Both samples must be complete before apparent_positions runs. With five bodies or fewer the
// outer series is skipped, and body_count is set before geocentric_positions because that step
// takes its range from it.
void geocentric_samples(Ephemeris& eph, const std::array<double, 2>& t, int bodies) {
  for_each_sample(eph, t, kArgumentRows, [&](short) {
    series_sun_moon_inner(eph);
    if (bodies > kFastBodyCount) series_outer(eph);
    eph.body_count = static_cast<short>(bodies);
    geocentric_positions(eph);
  });
}

// Writes one line per body, longitude then latitude, in the order read_planet_file expects. The
// node is not included. The flag is raised only after write_lines returns.
void write_planet_file(const ChartState& s, const EngineIo& io, double& positions_stored) {
  check_index(s.K, static_cast<int>(io.names.PlanetFileNames.size()), "planet file");
  std::vector<std::string> lines;
  for (int i = 1; i <= kBodyCount; ++i) {
    lines.push_back(pc::LineBuilder()
                        .number(s.positions.LON(s.K, i))
                        .zone()
                        .number(s.positions.LAT(s.K, i))
                        .str());
  }
  io.files.write_lines(io.names.PlanetFileNames[s.K], lines);
  positions_stored = 1;
}

void read_planet_file(ChartState& s, const EngineIo& io, ShortPlanetFile short_file) {
  check_index(s.K, static_cast<int>(io.names.PlanetFileNames.size()), "planet file");
  const std::string& name = io.names.PlanetFileNames[s.K];
  pc::InputFile in = io.files.open_input(name);
  s.current().planet_file = name;
  // In the Fails mode a file that ends early throws before the missing number is read, though
  // values already read stay in the table; otherwise the result of read_number is taken as it
  // comes.
  const auto next = [&] {
    if (short_file == ShortPlanetFile::Fails && in.at_end()) {
      throw pc::Failure("input past end of file: " + name);
    }
    return in.read_number();
  };
  for (int i = 1; i <= kBodyCount; ++i) {
    s.positions.LON(s.K, i) = next();
    s.positions.LAT(s.K, i) = next();
  }
}

}  // namespace kiro
