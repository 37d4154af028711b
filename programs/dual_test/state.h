// What KIRO_7M keeps beside the desk's state for the whole run: the mode of the hand-over
// record, the charts taking part, the test events, the directed longitudes and arcs of the
// event being run, the hit list of that event, the run settings and the header texts of its
// listing.
#pragma once

#include <array>
#include <string>

#include "desk/desk_state.h"
#include "programs/dual_test/test_events.h"
#include "prompts/orb_question.h"
#include "radix_epoch/natal_charts.h"
#include "results/directions.h"
#include "results/hit_list.h"
#include "results/speculum.h"

namespace kiro::dual_test {

// The hand-over record's item.
inline constexpr short kModeDualTest = 3;
inline constexpr short kModeCorrection = 4;

// The hit list holds 80 hits of one event.
inline constexpr int kDualTestHits = 80;

// The combinations of the correction.
inline constexpr double kPlanetsToCusps = 1;
inline constexpr double kCuspsToPlanets = 2;
inline constexpr double kBothWays = 3;
inline constexpr double kExitCombination = 4;

// The caption flag of the listing header: 1 the positions (no aspect caption); the hit lists
// use 0 and 2, which both show it.
inline constexpr double kNoCaption = 1;
inline constexpr double kCaptionRepeat = 0;
inline constexpr double kCaption = 2;

// The texts of the listing header of an event.
struct HeaderTexts {
  std::string event_line;  // number, ".EVENT :", kind
  std::string title;       // "D U A L - T E S T" or "C O R R E C T I O N"
  std::string date_field;  // "EVENT DATE : " + date
  std::string ramc_field;  // the RAMC text of the chart tested
  std::string long_field;  // its "LONG :" text
  std::string lat_field;   // its "LAT  :" text
};

struct RunSettings {
  double orb_minutes = 0;
  double orb = 0;                                    // degrees
  prompts::Output output = prompts::Output::Screen;  // where the results of the events go
  double combination = 0;
  short first_event = 1;  // the events before it were run before the current run
  short current = 0;      // the event whose results are shown
};

struct DualTestState {
  DeskState desk;
  short mode = kModeDualTest;
  // The charts of the selector.
  radix_epoch::NatalCharts charts;
  bool charts_loaded = false;
  // 1 when the planets were read from the planet files.
  double positions_read = 0;

  TestEventList events;
  results::SpeculumTable speculum;
  std::array<double, 2> arc{};  // degrees, per chart
  results::DirectedLongitudes directed{};
  results::HitList hits;
  // The hit counter at the start of the current pairing.
  short pairing_start = 0;

  RunSettings run;
  HeaderTexts header;
  double caption_flag = kCaption;

  // The chart tested and named by the listing headers: the one chart, the radix with both.
  short K0() const { return charts.header(); }
  // The step between the progress rows of the pairings: 1 with both charts, 0 with one.
  double row_step() const { return charts.both ? 1 : 0; }
};

// The hit list, the window start and every event's hit count back to zero.
void clear_aspect_hits(DualTestState& s);

}  // namespace kiro::dual_test
