/*
 * Cycles between a key bar, the position screens and the aspect list until the user leaves for the
 * main menu. view_mode carries the choice from one method to the next: transits_run reads it after
 * the bar and after the positions, and either returns, asks again or goes on to the aspects. Both
 * places that accept A also ask for the orb, so the question is answered before
 * show_transit_aspects runs.
 */
#include "programs/transits/transits_run.h"

#include "desk/key_input.h"
#include "desk/listings.h"
#include "engine/angle_format.h"
#include "engine/angles.h"
#include "engine/key_bar.h"
#include "programs/transits/prenatal.h"
#include "transit_aspects/transit_aspects.h"
#include "transit_aspects/transit_listing.h"

namespace kiro::transits {

using namespace transit_aspects;

namespace {

constexpr int kBarColumn = 11;
constexpr int kHiddenPositionsWidth = 11;
constexpr short kPositionsRowOffset = 1;
const std::string kTransitMark = std::string(1, kDegreeSign) + " ";

bool item_has_moving_rows(const DeskState& state) {
  return CINT(state.menu.menu) != kMundaneItem;
}

}  // namespace

void transit_result_menu(pc::Machine& machine, DeskState& state, TransitsState& tables) {
  // transits_run clears last_key on entry, so an M found here was left during this visit and ends
  // it without asking again.
  if (tables.search.last_key == "M" || tables.search.last_key == "m") {
    state.view_mode = kViewMenu;
    return;
  }
  pc::Screen& screen = machine.screen();
  screen.locate(kKeyBarRow, kBarColumn);
  // Only the labels depend on the view. P and A are accepted in each state, so P pressed after the
  // positions shows them again.
  if (state.view_mode != kViewPositions) {
    bar_label(screen, " POSITIONS ---> P ", 1, 3, "   ");
    if (state.view_mode != kViewAspects) bar_label(screen, " ASPECTS ---> A ", 0, 3, "   ");
  } else {
    screen.print(fn_blanks(kHiddenPositionsWidth));
    bar_label(screen, " ASPECTS ---> A ", 0, 3, "   ");
  }
  bar_label(screen, " MENU ---> M ", 6, 3, "");
  for (;;) {
    switch (wait_key_upper(machine)) {
      case 'P':
        state.view_mode = kViewPositions;
        return;
      case 'A':
        state.view_mode = kViewAspects;
        input_orb_minutes_transits(machine, state.chart, tables.search,
                                   item_has_moving_rows(state));
        return;
      case 'M':
        state.view_mode = kViewMenu;
        return;
      default:
        break;
    }
  }
}

void show_transit_positions(pc::Machine& machine, DeskState& state, TransitsState& tables) {
  pc::Screen& screen = machine.screen();
  ChartState& chart = state.chart;
  ListingTexts& t = state.listing;
  t.title = "TRANSITS current";
  t.second_title = "POSITIONS";
  t.middle = {"", ""};
  t.row_offset = kPositionsRowOffset;
  int k = kChartEvent;
  // The bar is built once, yet its hardcopy step captures k by reference, so it prints the chart
  // on the screen at that moment, 2 or 3.
  const PositionsBar bar = aspects_positions_bar([&] {
    print_positions_hardcopy(machine.printer(), state, k, tables.search.hits, 0,
                             right_column_of(chart.record(k)));
  });
  for (; k <= kChartPrenatal; ++k) {
    ChartRecord& r = chart.record(k);
    // Made again from the computed RAMC, since item 6 may have left its "corr. RAMC : " text in
    // the record.
    format_angle(chart.angle, r.ramc, 0, state.names);
    r.ramc_display = "RAMC : " + chart.angle.texts.unsigned_text;
    t.column60 = r.ramc_display;
    show_listing_header(screen, state, listing_form());
    show_positions_screen(screen, state, k);
    positions_footer_menu(machine, state, k, bar);
    if (state.view_mode == kViewAspects) {
      input_orb_minutes_transits(machine, chart, tables.search, item_has_moving_rows(state));
      return;
    }
    if (state.view_mode == kViewMenu) return;
    t.title = "TRANSITS prenatal";
    t.middle = {tables.prenatal_date_label, tables.prenatal_time_label};
  }
}

void show_transit_aspects(pc::Machine& machine, DeskState& state, TransitsState& tables) {
  show_aspect_list(machine, state, tables.search,
                   {.chart_letters = {"curr", "pren"},
                    .second_title = "TRANSITS/PRENATAL",
                    .middle = {tables.prenatal_date_label, tables.prenatal_time_label},
                    .mark = kTransitMark,
                    .listing = listing_form(),
                    .view = transit_hit_list_view()});
}

void transits_run(pc::Machine& machine, DeskState& state, TransitsState& tables) {
  // kViewMenu here stands for nothing chosen yet, so the first bar offers both POSITIONS and
  // ASPECTS.
  state.view_mode = kViewMenu;
  tables.search.last_key.clear();
  if (tables.prenatal_ready == 0) prenatal_charts_setup(machine, state, tables);
  for (;;) {
    transit_result_menu(machine, state, tables);
    if (state.view_mode == kViewMenu) return;
    if (state.view_mode == kViewPositions) {
      show_transit_positions(machine, state, tables);
      if (state.view_mode == kViewMenu) return;
      // Still kViewPositions means both charts were paged through, so the bar is shown again; A
      // goes straight on to the list.
      if (state.view_mode != kViewAspects) continue;
    }
    show_transit_aspects(machine, state, tables);
  }
}

}  // namespace kiro::transits
