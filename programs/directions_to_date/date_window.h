// The primary directions whose dates fall within a window of dates: the window entry, the arc
// of every significator to every aspect point of a promissor on the ecliptic, found in oblique
// ascension under the significator's pole and turned into a date by the Naibod rate, the hit
// line of each direction inside the window, and the listings of the hits sorted by date.
#pragma once

#include <array>
#include <string>

#include "engine/chart_state.h"
#include "engine/names.h"
#include "platform/machine.h"
#include "platform/printer.h"
#include "prompts/orb_question.h"
#include "results/hit_list.h"
#include "results/hit_viewer.h"

namespace kiro::directions_to_date {

// The Naibod rate and the widening of the window's arcs, both held in single precision.
inline constexpr double kNaibodRateSingle = 0.002698610071092844;
inline constexpr double kWindowWidening = 9.999999974752427e-07;
// Point 19: the star of the star research.
inline constexpr int kStarPoint = 19;
inline constexpr int kDirectionCountSlot = 2;
inline constexpr int kNatalCharts = 2;
inline constexpr int kListBaseRow = 8;
inline constexpr const char* kDateTemplate = "MM/DD/YYYY";

// The four texts read per chart at start-up: its letter, title, direction mark and the label of
// the window date of the same index.
struct ChartLabelTexts {
  std::array<std::string, kNatalCharts> letter = {"R", "E"};
  std::array<std::string, kNatalCharts> title = {"RADIX ", "EPOCH "};
  std::array<std::string, kNatalCharts> mark = {"(d)", "(c)"};
  std::array<std::string, kNatalCharts> window_label = {"Date from  : ", "Date until : "};
};

// The program's tables: the sign abbreviations, the 20 point names (19 the star, " * ") and the
// 16 angles, the nine aspects followed by the seven negative ones.
NameTables name_tables();

// The window of dates as keyed, with the Julian days at 0h, and where its hits go.
struct DateWindow {
  std::array<std::string, 2> date = {kDateTemplate, kDateTemplate};  // from, until
  std::array<double, 2> jd{};
  prompts::Output output = prompts::Output::Screen;
};

// One search: the significators s1..s2 of chart K against the aspect points of the promissors
// p1..p2 of chart K2; `both` (0 or 1) is the both-charts flag, the row step of the progress
// lines.
struct ArcPairing {
  int K = 0, K2 = 0;
  int s1 = 0, s2 = 0;
  int p1 = 0, p2 = 0;
  double both = 0;
};

// What the searches share over a run: the window's arcs and the signed pole tangents per
// chart, the hit list and the start of the current pairing in it.
struct ArcState {
  std::array<std::array<double, 2>, kNatalCharts> W{};  // W[K][w], degrees
  std::array<std::array<double, kMaxPoints>, kNatalCharts> SP{};
  results::HitList hits;
  short pairing_start = 0;
};

// The right ascension (radians, in the quadrant of λ) and the declination of a point of the
// ecliptic at longitude λ (radians, [0, 2π)) for the obliquity ε.
struct EclipticPoint {
  double alpha = 0;
  double delta = 0;
};
EclipticPoint ecliptic_point_equatorial(double lambda, double cos_eps, double sin_eps);

// The arc of the window date jd for chart K: the days from the chart's date at 0h times the
// Naibod rate, widened by 0.000001 degree.
double window_arc(double jd, double jd0);

// The angle as the hit line shows it: four characters, right-aligned (" 120", "-150", "   0").
std::string angle_text(double angle);

// enter_time_interval: the two window dates in the date field of the event lists, the box
// "Repeat Data Input / Output Screen / Output Printer", and the Julian days of both texts.
void enter_time_interval(pc::Machine& machine, const ChartLabelTexts& labels, DateWindow& window);

// primary_arcs_to_date: the window's arcs of chart K, the signed pole tangents of its
// significators, the progress line, and every direction whose arc lies within the window
// (both bounds inclusive) recorded after the hits already in the list (nothing more once it
// is full); the count slot holds the counter afterwards.
void primary_arcs_to_date(pc::Screen& screen, ChartState& chart, const NameTables& names,
                          const ChartLabelTexts& labels, const DateWindow& window,
                          const ArcPairing& pairing, ArcState& state);

// The header texts of the listings that do not come from the charts.
struct ListingHeader {
  std::string name;   // the name of the chart files
  int chart = 0;      // K0, the chart of the header's texts
  bool both = false;  // both charts loaded: row 5 shows the epoch's RAMC
  bool star = false;  // the star research: row 5 shows the star instead
  std::string star_name;
};

// show_direction_listing: the header of the hit list on rows 2 to 8, the cursor at row 9,
// column 7, hidden.
void show_direction_listing(pc::Screen& screen, const ChartState& chart, const DateWindow& window,
                            const ListingHeader& header);

// print_direction_listing: the same header and every hit line in sorted order on the printer.
void print_direction_listing(pc::Printer& printer, const ChartState& chart,
                             const DateWindow& window, const ListingHeader& header,
                             const results::HitList& hits);

// The viewer's form: the key bar on row 25, Esc ends the program.
results::HitListView direction_hit_list_view();

}  // namespace kiro::directions_to_date
