/*
 * Carries a run from the hand-over record through the first search to the result menu. One
 * DirectionsToDateState is passed by reference through the steps: reading the menu record sets the
 * mode and charts, loading fills the positions, the searches add to the hit list, and the output
 * sorts it and shows or prints it. Positions must be loaded before a search, and the hit list must
 * be emptied before a search is repeated. The main loop has no exit of its own; the run ends when
 * a menu answer starts another program or ends this one.
 */
#include "programs/directions_to_date/program.h"

#include <cmath>

#include "desk/key_input.h"
#include "desk/listings.h"
#include "desk/startup.h"
#include "engine/angles.h"
#include "platform/keys.h"
#include "prompts/please_wait.h"
#include "prompts/wait_prompt.h"
#include "radix_epoch/hardcopy_bar.h"
#include "radix_epoch/natal_charts.h"
#include "radix_epoch/natal_planets.h"
#include "results/speculum.h"

namespace kiro::directions_to_date {

using namespace prompts;
using namespace results;
using namespace radix_epoch;

namespace {

constexpr int kScreenRows = 25;
constexpr int kSpeculumRow = 16;
constexpr int kSpeculumColumn = 16;
constexpr int kTitleBoxMenuRow = 6;
constexpr int kCleanMenuRow = 0;
constexpr int kLastChartPoint = 18;

// Every later search starts from a cleared list, its first pairing at the list's start.
void clear_hits(DirectionsToDateState& s) {
  clear_aspect_hits(s.arcs.hits);
  // The start is a position in the hit list; kept from the last run, it would lie beyond the end
  // of the emptied list.
  s.arcs.pairing_start = 0;
}

void please_wait(pc::Machine& machine) {
  prompts::show_please_wait_screen(machine.screen(), prompts::kPleaseWaitRow);
}

// The combination menu at the base row; the answer 0 hands over to the exit program.
void choose_combination(pc::Machine& machine, int base_row, DirectionsToDateState& s) {
  if (pd_combination_menu(machine, base_row, s.pairing) == 0) machine.start_program(kExitProgram);
}

// The mode was fixed when the menu record was read; a value other than kModeStar takes the
// combination search.
void search(pc::Screen& screen, DirectionsToDateState& s) {
  if (s.mode == kModeStar) {
    search_star(screen, s);
  } else {
    search_combination(screen, s);
  }
}

void show_listing(pc::Machine& machine, DirectionsToDateState& s) {
  HitList& hits = s.arcs.hits;
  show_direction_listing(machine.screen(), s.desk.chart, s.window, listing_header(s));
  // The count comes from the same slot that the sort and the search by name use, so all three
  // cover the same hits.
  show_hit_list(machine, hits, hits.count(kDirectionCountSlot), direction_hit_list_view());
}

// The header of the positions of chart k: the chart's title and " PLANETS", "POSITIONS", its
// RAMC text, its date and UT texts, the single rule.
ListingForm positions_form(int k) {
  return {.title_row = 2,
          .title_column = kListingColumn,
          .second_title_column = kMiddleColumn,
          .printed_title_column = kListingColumn,
          .printed_second_title_column = kMiddleColumn,
          .rules =
              [](const DeskState&) {
                return HeaderRules{true, false};
              },
          .header_chart = k};
}

// The texts live in the desk state and outlast this call, so the third row and the column 60 texts
// are emptied too; otherwise old ones could remain beside the new title.
void set_positions_texts(DirectionsToDateState& s, int k) {
  ListingTexts& t = s.desk.listing;
  t.title = s.labels.title[static_cast<size_t>(k)] + " PLANETS";
  t.second_title = "POSITIONS";
  t.left = {s.desk.chart.record(k).ramc_display, ""};
  t.middle = {"", ""};
  t.third_row.reset();
  t.column60.clear();
  t.row_offset = 2;
}

}  // namespace

void read_menu_nur(pc::Machine& machine, DirectionsToDateState& s) {
  DeskState& desk = s.desk;
  desk.menu = read_menu_state_head(machine.files());
  s.mode = desk.menu.item;
  s.charts = radix_epoch::natal_charts(desk.menu.charts);
  s.star.chart = star_chart(desk.menu.charts);
  radix_epoch::load_chart_data(machine.files(), desk, s.charts, kFrameForm);
  // Set after the loading, so the cell names the header chart whatever the loading left in it.
  desk.chart.K = s.K0();
}

void working_speculum(pc::Screen& screen, ChartState& chart) {
  screen.locate(kSpeculumRow, kSpeculumColumn);
  screen.print("WORKING SPECULUM");
  const int k = chart.K;
  const ChartRecord& r = chart.record(k);
  // The latitude is the same for every point of the chart, so its tangent is taken once before the
  // loop.
  const double tan_phi = std::tan(r.latitude_rad);
  PositionTable& pos = chart.positions;
  // The loop stops at the Part of Fortune. The cusps keep the poles and oblique ascensions of the
  // frame cast with kFrameForm, and point 19, the star, is left alone as well.
  for (int i = 1; i <= kPointFortune; ++i) {
    const SpeculumPoint p =
        speculum_point(pos.RA(k, i), pos.DE(k, i), r.ramc_rad, r.latitude_rad, tan_phi);
    pos.POLE(k, i) = p.pole_tangent;
    pos.OA(k, i) = p.oa;
  }
  // Each chart index moves the mark 13 columns to the right: index 0 gives column 53, index 1
  // gives column 66.
  screen.locate(kSpeculumRow, 13 * k + 53);
  screen.print_line("OK ");
}

void load_positions(pc::Machine& machine, DirectionsToDateState& s) {
  DeskState& desk = s.desk;
  pc::Screen& screen = machine.screen();
  // Both branches below use this one callback, so poles and oblique ascensions follow the same
  // formula whether the planets are read or computed. It works on the chart-index cell, which must
  // name the chart being loaded when it runs.
  const auto speculum = [&screen](DeskState& d) { working_speculum(screen, d.chart); };
  if (desk.menu.positions_stored == 0) {
    screen.color(7, 0);
    screen.clear();
    radix_epoch::compute_natal_planets(machine, desk, s.charts, kFrameForm, speculum);
  } else {
    // The frames were already cast by read_menu_nur, so reading the planets doesn't cast them
    // again.
    const radix_epoch::PlanetFileReading reading{.cast_frame = false, .speculum = speculum};
    for (int k = s.charts.first(); k <= s.charts.last(); ++k) {
      radix_epoch::read_planet_positions(machine, desk, k, reading);
    }
  }
  desk.chart.K = s.K0();
}

void search_combination(pc::Screen& screen, DirectionsToDateState& s) {
  // The charts and the both flag are set in a copy; s.pairing keeps the chosen ranges for a later
  // run with a new time interval.
  ArcPairing p = s.pairing;
  if (!s.charts.both) {
    p.K = p.K2 = s.charts.chart;
    p.both = 0;
    primary_arcs_to_date(screen, s.desk.chart, s.desk.names, s.labels, s.window, p, s.arcs);
    return;
  }
  p.both = 1;
  // The chart K2 runs inside K, which gives the order radix/radix, radix/epoch, epoch/radix,
  // epoch/epoch.
  for (p.K = kChartRadix; p.K <= kChartEpoch; ++p.K) {
    for (p.K2 = kChartRadix; p.K2 <= kChartEpoch; ++p.K2) {
      primary_arcs_to_date(screen, s.desk.chart, s.desk.names, s.labels, s.window, p, s.arcs);
      // The next pairing starts where this one ended: from an empty list, 7 hits and then 5 give
      // the starts 0, 7 and 12.
      s.arcs.pairing_start = s.arcs.hits.counter;
    }
  }
}

// Needs point 19 of the star's chart filled by star_base_figures. The same pairing is searched
// twice with the roles exchanged, and pairing_start isn't moved in between, so both passes count
// from one start.
void search_star(pc::Screen& screen, DirectionsToDateState& s) {
  const int k = s.star.chart;
  ArcPairing p{.K = k,
               .K2 = k,
               .s1 = 1,
               .s2 = kLastChartPoint,
               .p1 = kStarPoint,
               .p2 = kStarPoint,
               .both = 0};
  primary_arcs_to_date(screen, s.desk.chart, s.desk.names, s.labels, s.window, p, s.arcs);
  p.s1 = p.s2 = kStarPoint;
  p.p1 = 1;
  p.p2 = kLastChartPoint;
  primary_arcs_to_date(screen, s.desk.chart, s.desk.names, s.labels, s.window, p, s.arcs);
}

void sort_and_output(pc::Machine& machine, DirectionsToDateState& s) {
  HitList& hits = s.arcs.hits;
  // The list is sorted in place before either output, so a later R or H can show or print it
  // without sorting again.
  sort_aspect_hits(hits, hits.count(kDirectionCountSlot));
  if (s.window.output == Output::Screen) {
    show_listing(machine, s);
  } else {
    please_wait(machine);
    print_listing(machine.printer(), s);
  }
}

ListingHeader listing_header(const DirectionsToDateState& s) {
  return {.name = s.desk.chart.base_name,
          .chart = s.K0(),
          .both = s.charts.both,
          .star = s.mode == kModeStar,
          .star_name = s.star.name};
}

void print_listing(pc::Printer& printer, const DirectionsToDateState& s) {
  print_direction_listing(printer, s.desk.chart, s.window, listing_header(s), s.arcs.hits);
  printer.end_listing();
}

void positions_screen_selected(pc::Machine& machine, DirectionsToDateState& s) {
  DeskState& desk = s.desk;
  const radix_epoch::HardcopyContinueForm bar{.return_after_print = false,
                                              .redraw_after_key = true};
  for (int k = s.charts.first(); k <= s.charts.last(); ++k) {
    // Must come before the header and the hardcopy, which both work from the desk state that holds
    // these texts.
    set_positions_texts(s, k);
    show_listing_header(machine.screen(), desk, positions_form(k));
    show_positions_screen(machine.screen(), desk, k);
    radix_epoch::positions_hardcopy_continue(
        machine,
        [&machine, &desk, k] {
          print_positions_hardcopy(machine.printer(), desk, k, positions_form(k));
        },
        bar);
  }
}

void filter_hits_by_body(pc::Machine& machine, DirectionsToDateState& s) {
  // The list is only read here, so after a search by name R and H still give all hits.
  const HitList& hits = s.arcs.hits;
  search_hits_by_point(machine, hits, hits.count(kDirectionCountSlot),
                       PointSearch{.draw_header =
                                       [&machine, &s] {
                                         show_direction_listing(machine.screen(), s.desk.chart,
                                                                s.window, listing_header(s));
                                       },
                                   .first_row = kListBaseRow + 1});
  wait_for_return(machine, AfterPrompt::ClearScreen);
}

int pd_result_menu(pc::Machine& machine, DirectionsToDateState& s) {
  pc::Screen& screen = machine.screen();
  for (;;) {
    screen.color(7, 0);
    if (s.menu_standing != 1) draw_result_menu(screen, s.mode);
    const int key = wait_key_upper(machine);
    // The flag holds for one key only. P and D write over the screen, so the menu has to be drawn
    // again on the next turn.
    s.menu_standing = 0;
    switch (key) {
      case pc::kEnter:
        break;
      case 'N':
        machine.start_program(kMainProgram);
      case 'E':
        machine.end_program();
      case 'P':
        positions_screen_selected(machine, s);
        break;
      case 'D':
        filter_hits_by_body(machine, s);
        break;
      default:
        // Keys without a meaning are returned too; the main loop finds no branch for them and asks
        // again.
        return key;
    }
  }
}

void main_loop(pc::Machine& machine, DirectionsToDateState& s) {
  pc::Screen& screen = machine.screen();
  ChartState& chart = s.desk.chart;
  enter_time_interval(machine, s.labels, s.window);
  // The star needs only the house frame, which read_menu_nur has already cast, so it can be
  // entered before the planets are loaded.
  if (s.mode == kModeStar) star_base_figures(machine, chart, s.star, s.arcs.hits);
  load_positions(machine, s);
  search(screen, s);
  sort_and_output(machine, s);
  for (;;) {
    int key = pd_result_menu(machine, s);
    if (key == 'H') {
      s.menu_standing = 1;
      print_listing(machine.printer(), s);
      // With menu_standing at 1 the menu isn't redrawn after printing, and the new key is tested
      // by the branches below in this same turn.
      key = pd_result_menu(machine, s);
    }
    if (key == 'R') {
      show_listing(machine, s);
    } else if (key == 'I') {
      // Only the window of dates changes; the ranges or the star of the last run are used again.
      // The old hits must go before the search, which adds to the list.
      enter_time_interval(machine, s.labels, s.window);
      clear_hits(s);
      please_wait(machine);
      search(screen, s);
      sort_and_output(machine, s);
    } else if (key == 'C' && s.mode == kModeDirections) {
      // C counts in mode 1 only, where it keeps the window and changes the ranges. In star mode
      // the key matches no branch and the menu returns.
      screen.clear();
      choose_combination(machine, kCleanMenuRow, s);
      please_wait(machine);
      clear_hits(s);
      search_combination(screen, s);
      sort_and_output(machine, s);
    } else if (key == 'S') {
      // END, a choice of 3 or more, skips the search and the output and leads back to the result
      // menu.
      if (star_base_figures(machine, chart, s.star, s.arcs.hits) < kStarEnd) {
        clear_hits(s);
        search_star(screen, s);
        sort_and_output(machine, s);
      }
    }
  }
}

void startup(pc::Machine& machine, DirectionsToDateState& s) {
  read_menu_nur(machine, s);
  // Star mode asks for no combination because search_star sets its own ranges.
  if (s.mode == kModeDirections) {
    draw_title_box(machine.screen());
    choose_combination(machine, kTitleBoxMenuRow, s);
  }
  main_loop(machine, s);
}

void entry(pc::Machine& machine) {
  DirectionsToDateState s;
  machine.set_rows(kScreenRows);
  machine.screen().color(7, 0);
  // The names must be in place before startup, which passes them on to the searches and doesn't
  // return.
  s.desk.names = name_tables();
  startup(machine, s);
}

}  // namespace kiro::directions_to_date
