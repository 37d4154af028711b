/*
 * Computes the primary directions of chart K once per run, then goes round between the result
 * menu, the directions page and the aspect list until the main menu is chosen. The view-mode cell
 * carries the choice from the menus to primary_directions_run, which tests it after each of them.
 * The hits of both directions go into one list, shared by the viewer, the point search and the
 * printout until it is cleared. The listing titles are put into the desk state before the header
 * that belongs to them is drawn.
 */
#include "programs/primary_directions/directions_item.h"

#include <string>

#include "desk/key_input.h"
#include "engine/angles.h"
#include "engine/key_bar.h"
#include "platform/cp437.h"
#include "programs/primary_directions/listing.h"
#include "results/aspect_search.h"

namespace kiro::primary_directions {

using namespace results;

namespace {

// The widths blank the key bar row from the column beside them: columns 7 to 76 under the page, 6
// to 77 under the list. The row width of 79, used from column 1, stops short of column 80.
constexpr int kPageBarColumn = 7;
constexpr int kPageBarWidth = 70;
constexpr int kListBarColumn = 6;
constexpr int kListBarWidth = 72;
constexpr int kRowWidth = 79;

// The directions page.
constexpr int kPageCaptionRow = 7;
constexpr int kPageCaptionColumn = 15;
constexpr int kRuleWidth = 70;
constexpr int kCuspRuleWidth = 13;
constexpr int kPageRuleRow = 8;
constexpr int kFirstPointRow = 9;
// Added to the left-hand columns for the converse half: points at 7 and 45, RAMC at 23 and 61,
// cusps at 25 and 63, on either side of the separator at 41.
constexpr int kHalfWidth = 38;
constexpr int kPointColumn = 7;
constexpr int kRamcRow = 9, kRamcColumn = 23;
constexpr int kArcRow = 11, kArcColumn = 24;
constexpr int kCuspTitleRow = 13, kCuspTitleColumn = 26;
constexpr int kCuspRuleRow = 14, kCuspColumn = 25;
constexpr int kFirstCuspRow = 15;
constexpr int kSeparatorColumn = 41;
constexpr int kLastPageRow = 20;

void put(pc::Screen& screen, int row, int col, const std::string& text) {
  screen.locate(row, col);
  screen.print(text);
}

}  // namespace

// Needs the directions of the chart in K already computed into `d`. It clears nothing itself and
// counts on the listing header having been drawn just before.
void show_directions_page(pc::Screen& screen, DeskState& state, const DirectionsState& d) {
  ChartState& chart = state.chart;
  const NameTables& names = state.names;
  const int k = chart.K;
  put(screen, kPageCaptionRow, kPageCaptionColumn, "LONG (direct)");
  put(screen, kPageCaptionRow, kPageCaptionColumn + kHalfWidth, "LONG (convers)");
  put(screen, kPageRuleRow, kPointColumn, fn_rule_single(kRuleWidth));
  screen.cursor_on(false);
  for (int f = kDirect; f <= kConverse; ++f) {
    const int shift = kHalfWidth * f;
    // Each chart has two rows, 2K + f: for K = 1 the direct longitudes are row 2 and the converse
    // ones row 3.
    const auto& directed = d.directed[directed_row(k, f)];
    // The text passes through the chart's one angle state, so the mode is set for each call and
    // each text is printed before the next is formed.
    auto sign_form = [&](int i) {
      chart.angle.mode = kFormatSignForm;
      format_angle(chart.angle, directed[i], i, names);
      return chart.angle.texts.sign_form;
    };
    for (int i = 1; i <= kPointFortune; ++i) {
      put(screen, kFirstPointRow + i - 1, kPointColumn + shift, sign_form(i));
    }
    // The directed RAMC texts stand in two chart records, chart 2 for direct and chart 3 for
    // converse.
    put(screen, kRamcRow, kRamcColumn + shift, chart.record(kChartEvent + f).ramc_display);
    put(screen, kArcRow, kArcColumn + shift, d.arc_texts[f]);
    put(screen, kCuspTitleRow, kCuspTitleColumn + shift, "HOUSE CUSPS");
    put(screen, kCuspRuleRow, kCuspColumn + shift, fn_rule_single(kCuspRuleWidth));
    for (int i = kPointMC; i <= kPointLastCusp; ++i) {
      // Rows count from the MC, which takes row 15; the cusp after it takes row 16.
      put(screen, kFirstCuspRow + i - kPointMC, kCuspColumn + shift, sign_form(i));
    }
  }
  // The separator of the two halves: a tee on the header's rule, a cross on the page's.
  put(screen, kPageCaptionRow - 1, kSeparatorColumn, std::string(1, pc::box::kDownTee));
  put(screen, kPageCaptionRow, kSeparatorColumn, std::string(1, pc::box::kVertical));
  // Must come after the page's rule, which runs from column 7 to 76 and would otherwise overwrite
  // the cross at column 41.
  put(screen, kPageRuleRow, kSeparatorColumn, std::string(1, pc::box::kCross));
  for (int row = kFirstPointRow; row <= kLastPageRow; ++row) {
    put(screen, row, kSeparatorColumn, std::string(1, pc::box::kVertical));
  }
}

// Returns with the mode at kViewMenu or kViewAspects and nothing else, so the caller need test
// only one of them. Other keys keep it waiting, and C acts as M although the bar does not show it.
void positions_menu_keys(pc::Machine& machine, DeskState& state) {
  pc::Screen& screen = machine.screen();
  screen.locate(kKeyBarRow, kPageBarColumn);
  screen.cursor_on(false);
  bar_label(screen, " HARDCOPY ---> [PrtSc] ", 1, 3, "   ");
  bar_label(screen, " ASPECTS ---> A ", 0, 3, "   ");
  bar_label(screen, " MENU ---> M ", 6, 3, "");
  for (bool chosen = false; !chosen;) {
    switch (wait_key_upper(machine)) {
      case 'M':
      case 'C':
        state.view_mode = kViewMenu;
        chosen = true;
        break;
      case 'A':
        state.view_mode = kViewAspects;
        chosen = true;
        break;
      default:
        break;
    }
  }
  put(screen, kKeyBarRow, kPageBarColumn, fn_blanks(kPageBarWidth));
}

ListExit show_direction_aspects(pc::Machine& machine, DeskState& state,
                                PrimaryDirectionsState& tables) {
  ChartState& chart = state.chart;
  const int k = chart.K;
  state.listing.second_title = "PRIMARY (Aspects)";
  HitList& hits = tables.hits;
  start_hit_count(hits);
  DirectionSearch search{
      .moving_chart = k, .fixed_chart = k, .count_slot = kCountSlot, .orb = tables.orb.degrees};
  // The search's own direction field is the loop variable. The converse pass appends to the hits
  // of the direct one, so the count read after the loop covers both: 5 direct and 3 converse hits
  // give n = 8.
  for (search.direction = kDirect; search.direction <= kConverse; ++search.direction) {
    find_direction_aspects(machine.screen(), chart, state.names, tables.directions.directed, search,
                           hits);
  }
  const int n = hits.count(kCountSlot);
  sort_aspect_hits(hits, n);
  show_listing_header(machine.screen(), state, listing_form(true));
  const HitListView view{.base_row = kListBaseRow, .bar = {}, .escape = EscapeAction::MainMenu};
  const ListExit exit = show_hit_list(machine, hits, n, view);
  // Leaving the viewer for the main menu skips this key bar. The hits are cleared only afterwards,
  // because H and D under the list still read them.
  if (exit == ListExit::Returned) aspect_list_menu(machine, state, tables);
  clear_aspect_hits(hits);
  return exit;
}

// C returns without touching the view mode; the caller then goes back to the result menu, not to
// the main menu.
void aspect_list_menu(pc::Machine& machine, DeskState& state, PrimaryDirectionsState& tables) {
  pc::Screen& screen = machine.screen();
  const HitList& hits = tables.hits;
  const int n = hits.count(kCountSlot);
  const PointSearch search{
      .draw_header = [&] { show_listing_header(screen, state, listing_form(true)); },
      .first_row = kListBaseRow + 1,
  };
  // The outer loop wipes the row and draws the bar, the inner one waits for a key. D and H end the
  // inner loop so that the bar is drawn afresh after the search or the printout; an unknown key
  // leaves the bar as it is.
  for (;;) {
    put(screen, kKeyBarRow, 1, fn_blanks(kRowWidth));
    screen.locate(kKeyBarRow, kListBarColumn);
    screen.cursor_on(false);
    bar_label(screen, " HARDCOPY ---> H ", 1, 3, "  ");
    bar_label(screen, " Search for DIRECTIONS ---> D ", 0, 3, "  ");
    bar_label(screen, " CONTINUE ---> C ", 6, 3, "");
    for (bool redraw = false; !redraw;) {
      switch (wait_key_upper(machine)) {
        case 'C':
          // The colours are set back first, so that the blanks do not take those of the bar's
          // labels.
          screen.color(7, 0);
          put(screen, kKeyBarRow, kListBarColumn, fn_blanks(kListBarWidth));
          return;
        case 'D':
          search_hits_by_point(machine, hits, n, search);
          redraw = true;
          break;
        case 'H':
          print_aspect_listing(machine.printer(), state, hits, n);
          redraw = true;
          break;
        default:
          break;
      }
    }
  }
}

void primary_directions_run(pc::Machine& machine, DeskState& state,
                            PrimaryDirectionsState& tables) {
  ChartState& chart = state.chart;
  const int k = chart.K;
  DirectionsState& d = tables.directions;
  primary_directions_compute(chart, state.names, d);
  // The directions are not computed again on later rounds; each round starts at the result menu,
  // which may lead to the page or straight to the aspects.
  for (;;) {
    machine.screen().color(7, 0);
    directions_result_menu(machine, state, tables.orb);
    if (state.view_mode == kViewMenu) return;
    ListingTexts& t = state.listing;
    t.title = chart.record(kChartEvent).kind;
    t.left = {state.event_date_label, state.event_time_label};
    t.middle = {chart.record(k).long_display, chart.record(k).lat_display};
    if (state.view_mode == kViewPositions) {
      t.second_title = "PRIMARY DIRECTIONS";
      show_listing_header(machine.screen(), state, listing_form(false));
      show_directions_page(machine.screen(), state, d);
      // Only the way through the page makes the export copy, and only while the mark is still 0.
      if (d.copied == 0) directions_copy_for_export(chart, d);
      positions_menu_keys(machine, state);
      if (state.view_mode != kViewAspects) return;
      // The result menu is handed the orb as well; on the way from the page to the aspects it is
      // asked for here, before the search uses it.
      input_orb_minutes(machine, tables.orb);
    }
    // A list left by C comes back as Returned and starts another round; MainMenu ends the run.
    if (show_direction_aspects(machine, state, tables) == ListExit::MainMenu) return;
  }
}

}  // namespace kiro::primary_directions
