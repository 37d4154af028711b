/*
 * Runs an interactive loop that draws one derived chart beside its mundane aspects to the base
 * chart, waits for a key and acts on it. The menu hands its choice back through view_mode and
 * prenatal_requested; mdo_transits_run tests for M first, then P, and takes what is left as C. A
 * correction rewrites the chart's part of the shared speculum, from which the next redraw takes
 * both the points and the aspects. speculum_compute_bodies works on the chart that chart.K
 * selects, so K is set before each call.
 */
#include "programs/transits/mdo_transits.h"

#include <cmath>
#include <span>
#include <vector>

#include "desk/key_input.h"
#include "engine/angle_format.h"
#include "engine/angles.h"
#include "engine/key_bar.h"
#include "programs/transits/prenatal.h"
#include "transit_aspects/mundane.h"
#include "transit_aspects/transit_aspects.h"
#include "transit_aspects/transit_listing.h"

namespace kiro::transits {

using namespace results;
using namespace transit_aspects;

namespace {

constexpr int kCaptionRow = 6, kCaptionColumn = 11;
constexpr int kRamcColumn = 60;
constexpr int kRuleRow = 7, kRuleColumn = 7, kRuleWidth = 70;
constexpr int kPointColumn = 7;  // point i on row i + 7
constexpr int kAspectColumn = 46;
constexpr int kAspectTitleRow = 8, kAspectRuleRow = 9, kAspectRuleWidth = 29;  // hit n on row n + 9
constexpr int kBarColumn = 7, kBarWidth = 70;
constexpr int kDeltaRow = 22, kDeltaColumn = 7;
// The text "corr. RAMC : " is 13 characters long and "RAMC : " is 7. Moving the longer one from
// column 60 to 54 keeps the angle itself at column 67 in both cases.
constexpr short kCorrectedShift = 6;

// Point i of chart k: its two letters, RA and DE in whole minutes, |MDO| and quadrant.
std::string mdo_point_line(ChartState& chart, const NameTables& names,
                           const SpeculumTable& speculum, int k, int i) {
  // RA and DE share one AngleFormat, so the RA text is copied into the line before the DE call
  // replaces angle.texts.
  AngleFormat& angle = chart.angle;
  angle.mode = kFormatWholeMinutes;
  format_angle(angle, chart.positions.RA(k, i), i, names);
  std::string line = names.PointNames[i].substr(0, 2) + " " + angle.texts.unsigned_text;
  angle.mode = kFormatWholeMinutes;
  format_angle(angle, chart.positions.DE(k, i), i, names);
  line += "   " + angle.texts.signed_text;
  return line + "  " + mdo_text(angle, names, speculum.mdo(k, i)) + " " +
         speculum.quadrant_label[k][i];
}

// The prenatal chart's screen under the text of its computed RAMC, even while its speculum
// holds a correction.
void prenatal_view(DeskState& state, TransitsState& tables) {
  ChartRecord& r = state.chart.record(kChartPrenatal);
  // Both charts share the shift, so one left by correcting the current chart would put this
  // shorter text at column 54.
  tables.column_shift = 0;
  r.ramc_display = "RAMC : " + unsigned_text(state.chart.angle, r.ramc, state.names);
}

void prenatal_titles(DeskState& state, const TransitsState& tables) {
  state.listing.title = "MDO-TRANSIT , prenatal";
  state.listing.middle = {tables.prenatal_date_label, tables.prenatal_time_label};
}

}  // namespace

void show_mdo_screen(pc::Machine& machine, DeskState& state, TransitsState& tables, int k) {
  pc::Screen& screen = machine.screen();
  ChartState& chart = state.chart;
  const NameTables& names = state.names;
  const int base = state.base_chart;
  // P leaves view_mode alone. Setting it on each redraw keeps an older kViewMenu from ending
  // mdo_transits_run when P is pressed.
  state.view_mode = kViewPositions;
  show_listing_header(screen, state, listing_form());
  screen.locate(kCaptionRow, kCaptionColumn);
  screen.print("Ra          De       M D O");
  screen.locate(kCaptionRow, kRamcColumn - tables.column_shift);
  screen.print(chart.record(k).ramc_display);
  screen.locate(kRuleRow, kRuleColumn);
  screen.cursor_on(false);
  screen.print(fn_rule_single(kRuleWidth));
  for (int i = 1; i <= kPointFortune; ++i) {
    screen.locate(kRuleRow + i, kPointColumn);
    screen.print(mdo_point_line(chart, names, tables.speculum, k, i));
  }
  screen.locate(kAspectTitleRow, kAspectColumn);
  screen.print("  ASPECTS         " + names.ChartTitles[base]);
  screen.locate(kAspectRuleRow, kAspectColumn);
  screen.cursor_on(false);
  screen.print(fn_rule_single(kAspectRuleWidth));
  const std::vector<MundaneAspect> hits = find_mundane_aspects(
      tables.speculum, k, base, names.MundaneAspectAngles, tables.search.orb.degrees);
  // The loop sets no limit of its own. Fourteen hits fill rows 10 to 23, right above the key bar
  // on row 24.
  for (size_t h = 0; h < hits.size(); ++h) {
    screen.locate(kAspectRuleRow + static_cast<int>(h) + 1, kAspectColumn);
    screen.cursor_on(true);
    screen.print(mundane_hit_line(chart.angle, names, tables.speculum, k, base, hits[h]));
  }
}

void mdo_transit_menu(pc::Machine& machine, DeskState& state, int k) {
  pc::Screen& screen = machine.screen();
  screen.locate(kKeyBarRow, kBarColumn);
  screen.cursor_on(true);
  bar_label(screen, " HARDCOPY ---> [PrtSc] ", 1, 3, "  ");
  if (k != kChartPrenatal) bar_label(screen, " PRENATAL ---> P ", 5, 3, "  ");
  bar_label(screen, " Correction RAMC ---> C ", 0, 3, "  ");
  if (k != kChartEvent) bar_label(screen, " MENU ---> M ", 6, 3, "");
  screen.color(7, 0);
  for (bool chosen = false; !chosen;) {
    chosen = true;
    switch (wait_key_upper(machine)) {
      case 'C':
        state.view_mode = kViewMundane;
        break;
      case 'P':
        state.prenatal_requested = 1;
        break;
      case 'M':
        state.view_mode = kViewMenu;
        break;
      default:
        chosen = false;
        break;
    }
  }
  screen.color(7, 0);
  // The widest bar, the current chart's, is 23 + 17 + 24 characters of label and three gaps of 2,
  // exactly the 70 blanked here.
  screen.locate(kKeyBarRow, kBarColumn);
  screen.print(fn_blanks(kBarWidth));
}

void correct_ramc_input(pc::Machine& machine, DeskState& state, TransitsState& tables, int k) {
  pc::Screen& screen = machine.screen();
  ChartState& chart = state.chart;
  screen.locate(kDeltaRow, kDeltaColumn);
  screen.print(k == kChartEvent ? "delta RAMC (curr.) = " : "delta RAMC (pren.) = ");
  // With a computed RAMC of 1 degree and -1.3 typed, the size 1.30 becomes 1.5 degrees and the
  // sign is put back, giving -0.5, which is normalised to 359.5. Typing 0 gives the computed RAMC
  // under the "corr. RAMC : " text.
  const double x = machine.input_number();
  ChartRecord& r = chart.record(k);
  // Every correction starts from the computed RAMC; the sum is brought into [0, 360) so that
  // the speculum and the text both take the RAMC meant, whatever turns the correction spans.
  const double corrected = fn_norm_deg(r.ramc + SGN(x) * fn_dms_to_dec(std::fabs(x)));
  r.ramc_display = "corr. RAMC : " + unsigned_text(chart.angle, corrected, state.names);
  // r.ramc is left as computed, since mdo_transits_run restores ramc_rad from it on the next
  // visit.
  r.ramc_rad = corrected * DEG;
  chart.K = static_cast<short>(k);
  speculum_compute_bodies(chart, tables.speculum);
  quadrant_labels(chart, tables.speculum, k);
  tables.column_shift = kCorrectedShift;
}

void mdo_transits_run(pc::Machine& machine, DeskState& state, TransitsState& tables) {
  ChartState& chart = state.chart;
  if (tables.prenatal_ready == 0) prenatal_charts_setup(machine, state, tables);
  if (tables.base_quadrants_done == 0) {
    chart.K = state.base_chart;
    quadrant_labels(chart, tables.speculum, kBaseQuadrantRow);
    tables.base_quadrants_done = 1;
  }
  // Both charts from their computed RAMC: a correction of an earlier visit is undone.
  for (int k = kChartEvent; k <= kChartPrenatal; ++k) {
    chart.K = static_cast<short>(k);
    chart.current().ramc_rad = chart.current().ramc * DEG;
    speculum_compute_bodies(chart, tables.speculum);
    quadrant_labels(chart, tables.speculum, k);
  }
  input_orb_minutes_transits(machine, chart, tables.search, false);

  tables.column_shift = 0;
  int k = kChartEvent;
  ChartRecord& current = chart.record(kChartEvent);
  // An earlier visit may have left a corrected text here. The prenatal chart's text is made anew
  // in prenatal_view when P is pressed.
  current.ramc_display = "RAMC : " + unsigned_text(chart.angle, current.ramc, state.names);
  state.listing.title = "MDO-TRANSIT , current";
  // Item 5 writes to the same listing, and its second title and prenatal labels would otherwise
  // appear in this header.
  state.listing.second_title.clear();
  state.listing.middle = {"", ""};
  for (;;) {
    show_mdo_screen(machine, state, tables, k);
    mdo_transit_menu(machine, state, k);
    if (state.view_mode == kViewMenu) return;
    if (state.prenatal_requested != 0) {
      // Nothing in the loop sets k back, so the current chart is seen again only after M and a new
      // start of item 6.
      k = kChartPrenatal;
      prenatal_view(state, tables);
      prenatal_titles(state, tables);
      // Left set, the flag would turn the next C into another P.
      state.prenatal_requested = 0;
      continue;
    }
    correct_ramc_input(machine, state, tables, k);
    if (k == kChartPrenatal) prenatal_titles(state, tables);
  }
}

}  // namespace kiro::transits
