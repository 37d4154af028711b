/*
 * Draws the speculum page of chart K as text. The page function refreshes the quadrant labels,
 * fills the shared listing texts, draws the header and captions, and then prints one line per
 * point. Each line is put together from angles that are formatted one after another in the chart's
 * single format buffer.
 */
#include "programs/primary_directions/speculum_screen.h"

#include <cmath>

#include "engine/angles.h"
#include "programs/primary_directions/listing.h"

namespace kiro::primary_directions {

using namespace results;

namespace {

constexpr int kCaptionRow = 7;
constexpr int kFirstPointRow = 9;
constexpr int kLineColumn = 7;
constexpr int kRuleWidth = 70;

struct Caption {
  int column;
  const char* text;
};
constexpr Caption kCaptions[] = {{13, " RA"}, {26, "De"}, {38, "MDO"}, {53, "PHI"}, {66, "OA/OD"}};

// The fields without a value for a circumpolar point, each as wide as its text.
constexpr const char* kNoMdo = "circumpolar";
constexpr const char* kNoQuadrant = "---";
// From the MDO on, a circumpolar line has 11 + 1 + 3 + 1 + 11 + 2 + 11 + 2 + 2 = 44 characters;
// changing the width of a filler shifts the fields after it.
constexpr const char* kNoAngle = "    ---    ";
constexpr const char* kNoSide = "--";

}  // namespace

std::string speculum_line(ChartState& chart, const NameTables& names, const SpeculumTable& speculum,
                          int i) {
  const int k = chart.K;
  const PositionTable& p = chart.positions;
  // Each format_angle call writes its texts into this shared buffer, so a text must be appended to
  // the line before the next angle is formatted.
  AngleFormat& f = chart.angle;
  std::string line = names.PointNames[i].substr(0, 2) + " ";
  format_angle(f, p.RA(k, i), i, names);
  line += f.texts.unsigned_text + "  ";
  format_angle(f, p.DE(k, i), i, names);
  line += f.texts.signed_text + " ";
  if (speculum.is_circumpolar(k, i)) {
    return line + kNoMdo + " " + kNoQuadrant + " " + kNoAngle + "  " + kNoAngle + "  " + kNoSide;
  }
  format_angle(f, std::fabs(speculum.mdo(k, i)), i, names);
  line += f.texts.sign_or_blank + " " + speculum.quadrant_label[0][i] + " ";
  // POLE holds the tangent of the pole, so a stored 1 is shown as 45 degrees.
  format_angle(f, std::atan(p.POLE(k, i)) / DEG, i, names);
  line += f.texts.sign_or_blank + "  ";
  // The sign of OA tells ascension from descension: -123.5 is shown as 123.5 with OD, while 0
  // counts as OA.
  format_angle(f, std::fabs(p.OA(k, i)), i, names);
  line += f.texts.sign_or_blank + "  " + (p.OA(k, i) >= 0 ? "OA" : "OD");
  return line;
}

void speculum_screen(pc::Screen& screen, DeskState& state, SpeculumTable& speculum) {
  ChartState& chart = state.chart;
  const NameTables& names = state.names;
  const int k = chart.K;
  // speculum_line reads these labels from row 0, so they must match chart K before the first line
  // is built.
  quadrant_labels(chart, speculum, 0);

  ListingTexts& t = state.listing;
  t.title = "S P E C U L U M  , " + names.ChartTitles[k];
  t.second_title.clear();
  t.left[0] = chart.record(k).ramc_display;
  format_angle(chart.angle, chart.positions.LON(k, kPointMC), 0, names);
  t.left[1] = "  \"     MC : " + chart.angle.texts.unsigned_text;
  t.middle = {chart.record(k).long_display, chart.record(k).lat_display};
  show_listing_header(screen, state, listing_form(false));

  for (const Caption& c : kCaptions) {
    screen.locate(kCaptionRow, c.column);
    screen.print(c.text);
  }
  screen.locate(kCaptionRow + 1, kLineColumn);
  screen.print(fn_rule_single(kRuleWidth));
  // Index 0 is passed over; point 1 stands on row 9 and point 12 on row 20.
  for (int i = 1; i < kSpeculumPoints; ++i) {
    screen.locate(kFirstPointRow + i - 1, kLineColumn);
    screen.print(speculum_line(chart, names, speculum, i));
  }
}

}  // namespace kiro::primary_directions
