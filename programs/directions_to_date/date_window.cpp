/*
 * Finds the directions that fall between two dates and lays them out for screen or printer. The
 * dates keyed in become Julian days; each search turns these into bounds in degrees, and an arc
 * inside the bounds becomes a date and a finished text line in the hit list. The searches add to
 * one shared ArcState, so the dates must be entered before the first search and the hits printed
 * after the last. Both listings take their header from the same function, so a change there
 * reaches screen and paper alike.
 */
#include "programs/directions_to_date/date_window.h"

#include <cmath>

#include "desk/event_entry.h"
#include "desk/startup.h"
#include "engine/angles.h"
#include "engine/apparent.h"
#include "engine/calendar.h"
#include "engine/key_bar.h"
#include "engine/units.h"
#include "platform/files.h"

namespace kiro::directions_to_date {

using namespace results;

namespace {

constexpr int kOutputBoxWidth = 29;
constexpr int kViewerBarRow = 25;  // the viewer's bar, on the last row
constexpr int kProgressRow = 18;
constexpr int kProgressColumn = 16;
constexpr int kCounterColumn = 38;
constexpr int kCursorColumn = 41;
constexpr int kHeaderColumn = 7;
constexpr int kRuleWidth = 70;
constexpr const char* kCaption = "    DATE     DIRECTION   ASPECT      ECL     MODE";
// The length of kCaption; the two change together.
constexpr int kCaptionRuleWidth = 49;
constexpr const char* kStarLabel = "STAR  : *  ";
constexpr int kStarColumn = 12;

// The date field of the window: only E or e as the first key leaves it.
const DigitEntryForm kWindowDateForm{.leave_on_letter_e = true};

// The added blank gives a one-digit number its second character: 7 becomes " 7", and 12 stays
// "12".
std::string two_right(int n) {
  const std::string s = " " + std::to_string(n);
  return s.substr(s.size() - 2);
}

// The three texts are exactly kOutputBoxWidth characters long, the width given to the top and
// bottom edges; a changed text must keep that length.
void draw_output_box(pc::Screen& screen) {
  const std::array<std::string, 5> rows = {
      box_top(kOutputBoxWidth), box_side("   Repeat Data Input ... R   "),
      box_side("   Output Screen ....... S   "), box_side("   Output Printer ...... P   "),
      box_bottom(kOutputBoxWidth)};
  for (int i = 0; i < 5; ++i) box_band(screen, 12 + i, 23, rows[i], 14, 4);
}

// The header's first six lines as text at their columns; the screen and the printer place
// them the same way.
struct HeaderLine {
  std::array<std::pair<int, std::string>, 3> fields;
};

// Column 0 marks an unused field, which both writers skip. The name ends at column 76, as the rule
// of 70 from column 7 does: a name of 8 characters starts at 69. A star takes the first field of
// the third line even when both charts are loaded.
std::array<HeaderLine, 3> header_fields(const ChartState& chart, const DateWindow& window,
                                        const ListingHeader& header) {
  const ChartRecord& r = chart.record(header.chart);
  const std::string dates = "DATE  : from  " + window.date[0] + "  to  " + window.date[1];
  HeaderLine first{{{{kHeaderColumn, dates},
                     {77 - static_cast<int>(header.name.size()), header.name},
                     {0, ""}}}};
  HeaderLine second{
      {{{kHeaderColumn, r.ramc_display}, {34, r.long_display}, {59, r.date_display}}}};
  HeaderLine third{{{{0, ""}, {34, r.lat_display}, {62, r.ut_display}}}};
  if (header.star) {
    third.fields[0] = {kStarColumn, kStarLabel + header.star_name};
  } else if (header.both) {
    third.fields[0] = {kHeaderColumn, chart.record(kChartEpoch).ramc_display};
  }
  return {first, second, third};
}

std::string print_fields(const HeaderLine& line) {
  pc::LineBuilder b;
  for (const auto& [col, text] : line.fields) {
    if (col > 0) b.tab(col).text(text);
  }
  return b.str();
}

void screen_fields(pc::Screen& screen, int row, const HeaderLine& line) {
  for (const auto& [col, text] : line.fields) {
    if (col > 0) {
      screen.locate(row, col);
      screen.print(text);
    }
  }
}

}  // namespace

// The star's name is written after the general fill, so it is the one that stands at its index.
// The negative angles let the search reach aspect points on both sides of a promissor.
NameTables name_tables() {
  NameTables n;
  fill_name_tables(n, {});
  n.PointNames[kStarPoint] = " * ";
  add_negative_aspect_angles(n);
  return n;
}

EclipticPoint ecliptic_point_equatorial(double lambda, double cos_eps, double sin_eps) {
  // The arctangent of tan λ cos ε brought into the quadrant of λ; taken as the polar angle of
  // (cos λ, sin λ cos ε), which is the same angle and stays defined at λ = 90° and 270°.
  EclipticPoint p;
  p.alpha = polar_angle(std::cos(lambda), std::sin(lambda) * cos_eps);
  p.delta = fn_asin(std::sin(lambda) * sin_eps);
  return p;
}

// A date 10000 days after jd0 gives about 26.99 degrees.
double window_arc(double jd, double jd0) {
  return (jd - jd0) * kNaibodRateSingle + kWindowWidening;
}

// Three blanks in front make even a one-digit number long enough for the cut to four characters.
std::string angle_text(double angle) {
  const std::string s = "   " + pc::number_text(angle);
  return s.substr(s.size() - 4);
}

void enter_time_interval(pc::Machine& machine, const ChartLabelTexts& labels, DateWindow& window) {
  pc::Screen& screen = machine.screen();
  screen.color(7, 0);
  screen.clear();
  screen.locate(3, 28);
  screen.print("I N P U T continued :");
  screen.locate(4, 28);
  screen.print(fn_rule_single(21));
  // Set once, outside the loop, so that R offers the dates just typed for correction and not the
  // template again.
  window.date = {kDateTemplate, kDateTemplate};
  for (;;) {
    for (int w = 0; w < 2; ++w) {
      screen.locate(2 * w + 6, 28);
      screen.print(labels.window_label[w] + window.date[w]);
      const DigitResult r =
          enter_date_time_digits(machine, {2 * w + 6, 41, false, window.date[w]}, kWindowDateForm);
      window.date[w] = r.text;
    }
    // A key other than R, S or P, or an empty one, leaves this at 0: the box is drawn again and
    // the wait repeated.
    int key = 0;
    while (key == 0) {
      draw_output_box(screen);
      const std::string k = machine.wait_key();
      const char c = k.empty() ? 0 : k[0];
      if (c == 'R' || c == 'r') key = 'R';
      if (c == 'S' || c == 's') key = 'S';
      if (c == 'P' || c == 'p') key = 'P';
    }
    if (key == 'R') continue;
    window.output = key == 'P' ? prompts::Output::Printer : prompts::Output::Screen;
    break;
  }
  // Converted after the loop, so only the dates accepted with S or P count.
  for (int w = 0; w < 2; ++w) window.jd[w] = date_string_to_jd(window.date[w]);
}

namespace {

// One candidate of the search: p, angle and lambda stay while v, arc and a are set anew for each
// significator.
struct FoundDirection {
  int v = 0, p = 0;
  double angle = 0;
  double lambda = 0;  // radians
  double arc = 0;     // signed, degrees
  double a = 0;       // its size
};

// The date comes from the size of the arc alone: 1 degree lies about 370.6 days after the chart's
// jd0. The sign only selects the mark.
void record_direction_hit(pc::Screen& screen, ChartState& chart, const NameTables& names,
                          const ChartLabelTexts& labels, const ArcPairing& pairing, int row,
                          const FoundDirection& d, ArcState& state) {
  HitList& hits = state.hits;
  double arc = d.arc;
  // Turns the sign when the aspect point's longitude exceeds the significator's ascension by more
  // than half a turn, as 350 against 20 degrees does. The caller's arc stays as it was.
  if (d.lambda / DEG - std::fabs(chart.positions.OA(pairing.K, d.v)) > kHalfTurn) arc = -arc;
  const double value = chart.record(pairing.K).jd0 + d.a / kNaibodRateSingle;
  // On a refusal nothing is written or shown; after an accepted hit, hits.recorded is the index of
  // the entry to fill.
  if (!record_aspect_hit(hits, value)) return;
  AspectHit& hit = hits.at(hits.recorded);
  const std::string& mark = arc < 0 ? labels.mark[1] : labels.mark[0];
  hit.mover = names.PointNames[d.v];
  hit.fixed = names.PointNames[d.p];
  // The mode must be set before the call, which leaves its text in chart.angle.texts; hence the
  // chart cannot be const here.
  chart.angle.mode = kFormatWholeMinutes;
  format_angle(chart.angle, d.lambda / DEG, d.p, names);
  hit.line = jd_to_date_string(value) + "    " + hit.mover + "/" + hit.fixed + "   " +
             angle_text(d.angle) + mark + "    " + chart.angle.texts.unsigned_text + "   " +
             labels.letter[pairing.K] + "/" + labels.letter[pairing.K2];
  // Two digits and a blank from column 38 put the cursor back at kCursorColumn. The number counts
  // from the start of the current pairing.
  screen.locate(row, kCounterColumn);
  screen.cursor_on(true);
  screen.print(two_right(hits.counter - state.pairing_start) + " ");
}

}  // namespace

void primary_arcs_to_date(pc::Screen& screen, ChartState& chart, const NameTables& names,
                          const ChartLabelTexts& labels, const DateWindow& window,
                          const ArcPairing& pairing, ArcState& state) {
  const int K = pairing.K;
  const ChartRecord& rec = chart.record(K);
  PositionTable& pos = chart.positions;
  for (int w = 0; w < 2; ++w) state.W[K][w] = window_arc(window.jd[w], rec.jd0);
  // This loop must finish before the search reads SP. The sine is positive in the half turn after
  // the midheaven and negative in the other, which sets the direction in which the ascensional
  // difference counts.
  for (int v = pairing.s1; v <= pairing.s2; ++v) {
    const double h = std::fabs(pos.OA(K, v)) - pos.OA(K, kPointMC);
    state.SP[K][v] = pos.POLE(K, v) * SGN(std::sin(h * DEG));
  }
  // With both at 1 the pairings 0/0, 0/1, 1/0 and 1/1 get rows 18 to 21; with both at 0 the row is
  // 18.
  const int row = kProgressRow + static_cast<int>((2 * K + pairing.K2) * pairing.both);
  screen.locate(row, kProgressColumn);
  screen.print_line("WORKING ARCUS  " + labels.letter[K] + "/" + labels.letter[pairing.K2]);
  screen.locate(row, kCursorColumn);
  screen.cursor_on(true);
  for (int p = pairing.p1; p <= pairing.p2; ++p) {
    for (int ai = 0; ai < kSignedAspectAngleCount; ++ai) {
      const double angle = names.AspectAngles[ai];
      FoundDirection d;
      d.p = p;
      d.angle = angle;
      // The full turn added keeps the sum positive for negative angles: 10 degrees with -150 gives
      // -140, then 220.
      d.lambda = fn_norm_rad((pos.LON(pairing.K2, p) + angle) * DEG + 2 * PI);
      // Depends on the aspect point alone, so it is worked out once for all significators.
      const EclipticPoint e =
          ecliptic_point_equatorial(d.lambda, rec.cos_obliquity, rec.sin_obliquity);
      for (int v = pairing.s1; v <= pairing.s2; ++v) {
        // Compares the index only, so a point is also skipped against itself in the other chart.
        if (v == p) continue;
        // An aspect point that never rises under the significator's pole has no ascensional
        // difference: its arc is not a number and is no hit.
        const double adp = fn_asin(std::tan(e.delta) * state.SP[K][v]);
        d.v = v;
        d.arc = (e.alpha - adp) / DEG - std::fabs(pos.OA(K, v));
        d.a = std::fabs(d.arc);
        // Takes the shorter way round and drops the sign: an arc of -350 degrees becomes 10, and
        // so does one of 350.
        if (d.a > kHalfTurn) {
          d.a = std::fabs(kFullTurn - d.a);
          d.arc = d.a;
        }
        // An arc that is not a number fails both comparisons. Sizes are never negative, so a
        // window that ends before the chart's date finds nothing, nor does one whose first date is
        // well after its second.
        if (state.W[K][0] <= d.a && d.a <= state.W[K][1]) {
          record_direction_hit(screen, chart, names, labels, pairing, row, d, state);
        }
      }
    }
  }
  // The counter runs on over the pairings, so after the last search the slot covers them all;
  // print_direction_listing takes its number of lines from here.
  state.hits.count_slots[kDirectionCountSlot] = state.hits.counter;
}

void show_direction_listing(pc::Screen& screen, const ChartState& chart, const DateWindow& window,
                            const ListingHeader& header) {
  screen.color(7, 0);
  screen.clear();
  const auto lines = header_fields(chart, window, header);
  screen.locate(2, kHeaderColumn);
  screen.cursor_on(false);
  screen_fields(screen, 2, lines[0]);
  screen.locate(3, kHeaderColumn);
  screen.print(fn_rule_double(kRuleWidth));
  screen_fields(screen, 4, lines[1]);
  screen_fields(screen, 5, lines[2]);
  screen.locate(6, kHeaderColumn);
  screen.print(fn_rule_single(kRuleWidth));
  screen.locate(7, kHeaderColumn);
  screen.print(kCaption);
  screen.locate(8, kHeaderColumn);
  screen.print(fn_rule_single(kCaptionRuleWidth));
  screen.locate(9, kHeaderColumn);
  screen.cursor_on(false);
}

// Follows the row order of the screen header, with tabs in place of cursor positions, and needs
// the count slot filled by the search.
void print_direction_listing(pc::Printer& printer, const ChartState& chart,
                             const DateWindow& window, const ListingHeader& header,
                             const HitList& hits) {
  const auto lines = header_fields(chart, window, header);
  const auto at7 = [](const std::string& text) {
    return pc::LineBuilder().tab(kHeaderColumn).text(text).str();
  };
  printer.print_line("");
  printer.print_line("");
  printer.print_line(print_fields(lines[0]));
  printer.print_line(at7(fn_rule_double(kRuleWidth)));
  printer.print_line(print_fields(lines[1]));
  printer.print_line(print_fields(lines[2]));
  printer.print_line(at7(fn_rule_single(kRuleWidth)));
  printer.print_line(at7(kCaption));
  printer.print_line(at7(fn_rule_single(kCaptionRuleWidth)));
  const int n = hits.count(kDirectionCountSlot);
  print_hit_lines(printer, hits, n, kHeaderColumn);
  printer.print_line("");
  printer.print_line("");
}

// Sets only what differs for this program; the other fields keep the defaults of HitListView.
HitListView direction_hit_list_view() {
  HitListView view;
  view.base_row = kListBaseRow;
  view.bar.row = kViewerBarRow;
  view.escape = EscapeAction::EndProgram;
  return view;
}

}  // namespace kiro::directions_to_date
