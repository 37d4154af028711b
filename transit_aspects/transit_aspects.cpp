/*
 * Finds the aspects of the current and the prenatal chart to the base chart and takes the user
 * through the results. The orb question comes first, because it stores the orb and copies the
 * moving longitudes into the directed rows that the search reads. The aspect list then searches
 * both charts into one hit table, sorts it, shows it and waits at a key bar for printing, a search
 * by point or leaving. All steps share the TransitSearch, and its hits are cleared only at the
 * end.
 */
#include "transit_aspects/transit_aspects.h"

#include "desk/key_input.h"
#include "engine/angles.h"
#include "engine/key_bar.h"
#include "engine/units.h"
#include "prompts/orb_question.h"
#include "prompts/please_wait.h"
#include "results/aspect_search.h"
#include "transit_aspects/transit_listing.h"

namespace kiro::transit_aspects {

using namespace prompts;
using namespace results;

namespace {

constexpr int kOrbRow = 5, kOrbColumn = 24;

constexpr int kProgressRowBase = 16;  // chart k's progress on row k + 16
constexpr int kProgressColumn = 16;
constexpr int kProgressBlanks = 5;
constexpr int kProgressCounterColumn = 41;

constexpr int kListBaseRow = 7;  // the window below the header's rows 1 to 7

constexpr int kBarColumn = 6;
constexpr int kRowWidth = 79;
constexpr int kBarWidth = 72;

}  // namespace

void input_orb_minutes_transits(pc::Machine& machine, const ChartState& chart,
                                TransitSearch& search, bool moving_rows) {
  pc::Screen& screen = machine.screen();
  screen.color(7, 0);
  search.orb.minutes = prompts::ask_orb_minutes(machine, {.row = kOrbRow, .column = kOrbColumn});
  // The searches compare in degrees: 30 minutes become 0.5.
  search.orb.degrees = search.orb.minutes / kMinutesPerDegree;
  if (!moving_rows) return;
  for (int k = kChartEvent; k <= kChartPrenatal; ++k) {
    // Chart 2 is stored under direction 0 and chart 3 under direction 1. The search below derives
    // its direction in the same way; if the two differed, it would read other rows than those
    // filled here.
    auto& row = search.directed.at(static_cast<size_t>(directed_row(k, k - kChartEvent)));
    for (int i = 1; i <= kPointLastCusp; ++i)
      row[static_cast<size_t>(i)] = chart.positions.LON(k, i);
  }
  prompts::show_please_wait(screen, prompts::kPleaseWaitRow);
}

void find_transit_aspects(pc::Screen& screen, ChartState& chart, const NameTables& names,
                          TransitSearch& search, int k, int fixed_chart, const std::string& mark) {
  // The shared direction search is used with one pass for each moving chart. Its progress goes to
  // row k + 16, so chart 2 reports on row 18 and chart 3 on row 19, each counting its own hits.
  const DirectionSearch pass{
      .moving_chart = k,
      .direction = k - kChartEvent,
      .fixed_chart = fixed_chart,
      .count_slot = kTransitCountSlot,
      .orb = search.orb.degrees,
      .marks = {mark, mark},
      .progress = {.row = k + kProgressRowBase,
                   .column = kProgressColumn,
                   .trailing_blanks = kProgressBlanks,
                   .counter_column = kProgressCounterColumn,
                   .count_this_pass = true},
  };
  find_direction_aspects(screen, chart, names, search.directed, pass, search.hits);
}

HitListView transit_hit_list_view() {
  HitListView view;
  view.base_row = kListBaseRow;
  view.bar.help_fg = 0;
  view.bar.help_bg = 3;
  view.bar.continue_fg = 6;
  view.bar.continue_bg = 3;
  view.escape = EscapeAction::EndProgram;
  return view;
}

void aspect_list_menu_transits(pc::Machine& machine, DeskState& state, TransitSearch& search,
                               const std::function<void()>& print,
                               const PointSearch& point_search) {
  pc::Screen& screen = machine.screen();
  const int n = search.hits.count(kTransitCountSlot);
  // The outer loop draws the bar, the inner one waits for keys. H and D run other output that may
  // overwrite the row, so they return to the outer loop; an unknown key just waits again.
  for (bool left = false; !left;) {
    screen.locate(kKeyBarRow, 1);
    screen.print(fn_blanks(kRowWidth));
    screen.locate(kKeyBarRow, kBarColumn);
    screen.cursor_on(false);
    bar_label(screen, " HARDCOPY ---> H ", 1, 3, "  ");
    bar_label(screen, " Search for DIRECTIONS ---> D ", 0, 3, "  ");
    bar_label(screen, " CONTINUE ---> C ", 6, 3, "");
    for (bool redraw = false; !redraw && !left;) {
      const int code = wait_key_upper(machine);
      switch (code) {
        case 'H':
          print();
          redraw = true;
          break;
        case 'D':
          search_hits_by_point(machine, search.hits, n, point_search);
          redraw = true;
          break;
        case 'M':
          // M also passes through the C branch, so that last_key holds "M" and the result bar can
          // tell that the user wants the menu at once.
          state.view_mode = kViewMenu;
          [[fallthrough]];
        case 'C':
          search.last_key = std::string(1, static_cast<char>(code));
          left = true;
          break;
        default:
          break;
      }
    }
  }
  screen.color(7, 0);
  screen.locate(kKeyBarRow, kBarColumn);
  // The bar fills columns 6 to 73; 72 blanks from column 6 reach column 77 and so cover it.
  screen.print(fn_blanks(kBarWidth));
}

void show_aspect_list(pc::Machine& machine, DeskState& state, TransitSearch& search,
                      const AspectListForm& form) {
  pc::Screen& screen = machine.screen();
  ChartState& chart = state.chart;
  // The labels have to be set before the search, which builds them into the hit lines.
  state.names.ChartLabels[kChartEvent] = form.chart_letters[0];
  state.names.ChartLabels[kChartPrenatal] = form.chart_letters[1];
  ListingTexts& t = state.listing;
  t.title = chart.record(kChartEvent).kind;
  t.second_title = form.second_title;
  t.middle = form.middle;

  // The count starts once for both charts, so their hits form one list.
  start_hit_count(search.hits);
  for (int k = kChartEvent; k <= kChartPrenatal; ++k) {
    find_transit_aspects(screen, chart, state.names, search, k, state.base_chart, form.mark);
  }
  // Read after both passes, this total serves the sort, the list and the printout.
  const int n = search.hits.count(kTransitCountSlot);
  sort_aspect_hits(search.hits, n);
  show_listing_header(screen, state, form.listing);
  show_hit_list(machine, search.hits, n, form.view);
  // The point search redraws the header through this callback. Its lines start just below the
  // header: base row 7 gives row 8.
  const PointSearch point_search{.draw_header =
                                     [&] {
                                       state.view_mode = kViewAspects;
                                       show_listing_header(screen, state, form.listing);
                                     },
                                 .first_row = form.view.base_row + 1};
  aspect_list_menu_transits(
      machine, state, search,
      [&] {
        print_positions_hardcopy(machine.printer(), state, state.base_chart, search.hits, n, {});
      },
      point_search);
  // Printing and the point search still read the hits while the bar is up, so they are cleared
  // last.
  clear_aspect_hits(search.hits);
}

}  // namespace kiro::transit_aspects
