/*
 * Runs the job of the progressions: a sub-menu picks one of four keys, its two charts are
 * computed, and their positions or aspects are shown until the user changes the key or goes back
 * to the main menu. The table of instants is made once per job, before the first key, and the
 * selection u picks a PRO and RE pair from it. The view mode in the desk state is the signal
 * between the screens: each one leaves its outcome there, and the loops of the sub-menu branch on
 * it. The listing texts are shared too, so each view sets its own titles and dates.
 */
#include "programs/progressions/progression_submenu.h"

#include <string>

#include "desk/key_input.h"
#include "desk/listings.h"
#include "engine/angle_format.h"
#include "engine/angles.h"
#include "engine/calendar.h"
#include "engine/key_bar.h"
#include "engine/units.h"
#include "programs/progressions/listing.h"
#include "programs/progressions/progressed_charts.h"
#include "programs/progressions/progression_export.h"
#include "results/hit_viewer.h"
#include "results/result_key_bar.h"
#include "transit_aspects/transit_aspects.h"
#include "transit_aspects/transit_listing.h"

namespace kiro::progressions {

using namespace results;
using namespace transit_aspects;

namespace {

constexpr char kDittoMark = '"';

// The sub-menu screen.
constexpr int kHeaderRow = 5, kHeaderColumn = 4;
constexpr int kCaptionRow = 10, kCaptionColumn = 23;
constexpr int kRuleRow = 11;
constexpr int kFirstKeyRow = 12;
constexpr int kLabelColumn = 7;
constexpr int kProColumn = 16;
constexpr int kReColumn = 49;
constexpr int kRuleWidth = 70;
constexpr int kSubmenuBarRow = 18;

// The positions table under the header of rows 2 to 6.
constexpr short kPositionsRowOffset = 2;
// The change bar.
constexpr int kChangeBarColumn = 25;

const std::string kAspectMark = "  ";  // the direction mark of both charts
const std::string kProLetters = " pro";
const std::string kReLetters = "  re";

// The time label under a date label: a blank, the ditto mark, "  time : " and the time.
std::string time_label(ChartState& chart, const NameTables& names, double hours) {
  return std::string(" ") + kDittoMark + "  time : " + time_text(chart.angle, hours, names);
}

// "- " + the key's label + the view's name + " -".
std::string view_title(short u, const std::string& view) {
  return std::string("- ") + key_of_selection(u).label + view + " -";
}

// The progressed charts stand at the birth place: the base chart's place and coordinates.
RightColumn base_right_column(const DeskState& state) {
  return right_column_of(state.chart.record(state.base_chart));
}

}  // namespace

void show_submenu_screen(pc::Screen& screen, DeskState& state, const ProgressionTable& table) {
  screen.clear();
  state.listing.second_title = "SUB-MENU";
  // Set before the header is drawn, because the header leaves out the aspects caption in the
  // positions view.
  state.view_mode = kViewPositions;
  screen.locate(kHeaderRow, kHeaderColumn);
  show_listing_header_here(screen, state, progressions::listing_form());
  screen.locate(kCaptionRow, kCaptionColumn);
  screen.print("DATE         TIME               DATE         TIME");
  screen.locate(kRuleRow, kLabelColumn);
  screen.print(fn_rule_single(kRuleWidth));
  for (int n = 1; n <= kKeyCount; ++n) {
    const int row = kFirstKeyRow + n - 1;
    // Key n = 3 stands on row 14 and shows entries 5 and 6.
    const ProgressedInstant& pro = table.at(2 * n - 1);
    const ProgressedInstant& re = table.at(2 * n);
    screen.locate(row, kLabelColumn);
    screen.print(kProgressionKeys[static_cast<size_t>(n - 1)].label);
    screen.locate(row, kProColumn);
    // The shown hours go together with the date text: when the time rounds up to 24h, the date is
    // already the next day's and the hours are 0. Mixing in the exact hours would break that pair.
    screen.print("PRO  " + pro.date + "    " +
                 time_text(state.chart.angle, pro.shown_hours, state.names));
    screen.locate(row, kReColumn);
    screen.print("RE  " + re.date + "    " +
                 time_text(state.chart.angle, re.shown_hours, state.names));
  }
  screen.locate(kSubmenuBarRow, kLabelColumn);
  bar_label(screen, " B = BIJA , S = SECOND , 1 = TERT I , 2 = TERT II ", 0, 3, "   ");
  bar_label(screen, " MENU ----> M ", 6, 3, "");
}

// Returns either kSubMenuLeft or one of the selections 1, 3, 5 and 7; other keys are ignored and
// nothing is redrawn.
short read_submenu_key(pc::Machine& machine) {
  for (;;) {
    const int code = wait_key_upper(machine);
    if (code == 'M') return kSubMenuLeft;
    for (int n = 1; n <= kKeyCount; ++n) {
      if (code == kProgressionKeys[static_cast<size_t>(n - 1)].key) return selection_of_key(n);
    }
  }
}

void progression_result_menu(pc::Machine& machine, DeskState& state, ProgressionsState& tables) {
  const results::ResultMenuForm form{
      .leave_label = " CONTINUE ---> C ",
      .leave_key = 'C',
      .after_leave = "   ",
      .ask_orb =
          [&] {
            transit_aspects::input_orb_minutes_transits(machine, state.chart, tables.search, true);
          },
  };
  results::directions_result_menu(machine, state, tables.search.orb, form);
}

// Shows the PRO chart and then the RE chart, each with its own footer menu. If the view mode is
// still positions after the second one, the caller goes back to the result bar; if the footer
// changed it, the new mode tells the caller where to go.
void show_progressed_positions(pc::Machine& machine, DeskState& state, ProgressionsState& tables) {
  pc::Screen& screen = machine.screen();
  ChartState& chart = state.chart;
  ListingTexts& t = state.listing;
  const ProgressedInstant& pro = tables.table.at(tables.u);
  const ProgressedInstant& re = tables.table.at(tables.u + 1);
  const RightColumn right = base_right_column(state);
  t.second_title = view_title(tables.u, " PRO");
  t.middle = {"pro date : " + pro.date, time_label(chart, state.names, pro.shown_hours)};
  t.row_offset = kPositionsRowOffset;
  // Declared outside the loop because the hardcopy callback holds it by reference and so prints
  // the chart that is on the screen at that moment.
  int k = kChartEvent;
  const PositionsBar bar = aspects_positions_bar([&] {
    transit_aspects::print_positions_hardcopy(machine.printer(), state, k, tables.search.hits, 0,
                                              right);
  });
  for (; k <= kChartPrenatal; ++k) {
    format_angle(chart.angle, chart.record(k).ramc, 0, state.names);
    t.column60 = "RAMC : " + chart.angle.texts.unsigned_text;
    state.view_mode = kViewPositions;
    show_listing_header(screen, state, progressions::listing_form());
    show_positions_screen(screen, state, k, right);
    positions_footer_menu(machine, state, k, bar);
    if (state.view_mode != kViewPositions) return;
    // Prepares the header of the second pass; the texts set above the loop were for the PRO chart.
    t.second_title = view_title(tables.u, " RE");
    t.middle = {" re date : " + re.date, time_label(chart, state.names, re.shown_hours)};
  }
}

void show_progressed_aspects(pc::Machine& machine, DeskState& state, ProgressionsState& tables) {
  transit_aspects::show_aspect_list(
      machine, state, tables.search,
      {.chart_letters = {kProLetters, kReLetters},
       .second_title = view_title(tables.u, "Aspects"),
       .middle = {"pro date : " + tables.table.at(tables.u).date,
                  " re date : " + tables.table.at(tables.u + 1).date},
       .mark = kAspectMark,
       .listing = progressions::listing_form(),
       .view = {.base_row = kListBaseRow, .bar = {}, .escape = EscapeAction::EndProgram}});
}

bool change_bar(pc::Machine& machine, DeskState& state, ProgressionsState& tables) {
  pc::Screen& screen = machine.screen();
  screen.locate(kKeyBarRow, kLabelColumn);
  // The whole bar row is blanked first, so that no label of the previous, longer bar remains
  // beside the two new ones.
  screen.print(fn_blanks(kRuleWidth));
  screen.locate(kKeyBarRow, kChangeBarColumn);
  screen.cursor_on(true);
  bar_label(screen, " CHANGE ---> X ", 0, 3, "  ");
  bar_label(screen, " MENU ---> M ", 6, 3, "  ");
  for (;;) {
    const int code = wait_key_upper(machine);
    if (code == 'X') {
      // The pair must be written before the sub-menu reads the next key, because its code and date
      // labels are worked out from the current u.
      write_haus_pair(machine.files(), state, progression_pair_export(tables));
      return true;
    }
    if (code == 'M') {
      // Neither u nor the ready value is touched here, so the pair of the last key can still be
      // exported from the main menu.
      state.view_mode = kViewMenu;
      return false;
    }
  }
}

// Must run before a key is computed: it reads the date and UT of the event from chart 2, and
// compute_progressed_charts then casts the PRO chart into that same record.
void start_progressions(DeskState& state, ProgressionsState& tables) {
  const ChartRecord& base = state.chart.record(state.base_chart);
  const ChartRecord& event = state.chart.record(kChartEvent);
  // Both instants are whole Julian days with UT as a fraction: a UT of 6 hours adds 0.25.
  tables.table = progressed_instants(base.jd0 + base.ut / kHoursPerDay,
                                     date_string_to_jd(event.date) + event.ut / kHoursPerDay);
  ListingTexts& t = state.listing;
  t.title = event.kind;
  t.left = {state.event_date_label, state.event_time_label};
  t.middle = {base.long_display, base.lat_display};
}

void progression_submenu(pc::Machine& machine, DeskState& state, ProgressionsState& tables) {
  pc::Screen& screen = machine.screen();
  ChartState& chart = state.chart;
  screen.color(7, 0);
  screen.clear();
  start_progressions(state, tables);
  for (;;) {
    show_submenu_screen(screen, state, tables.table);
    tables.u = read_submenu_key(machine);
    if (tables.u == kSubMenuLeft) {
      // Leaving from the sub-menu withdraws the charts of an earlier key, so the pair no longer
      // counts as ready for export.
      state.ephemeris.derived_ready = 0;
      return;
    }
    compute_progressed_charts(machine, state, tables);
    // Clears the mode of the previous key's views before the result bar is shown for the new
    // charts.
    state.view_mode = kViewMenu;
    // The result bar until its C, or M or C under the positions, leads to the change bar.
    for (;;) {
      progression_result_menu(machine, state, tables);
      if (state.view_mode == kViewPositions) {
        show_progressed_positions(machine, state, tables);
        // Both charts were paged through without another choice, so the result bar comes up again.
        if (state.view_mode == kViewPositions) continue;
        if (state.view_mode == kViewAspects) {
          // Aspects chosen from the positions footer have not passed through the result bar, whose
          // form holds the orb question, so the orb is asked for here.
          transit_aspects::input_orb_minutes_transits(machine, chart, tables.search, true);
        }
      }
      if (state.view_mode != kViewAspects) break;
      show_progressed_aspects(machine, state, tables);
    }
    // On a change the loop returns to the sub-menu with the same table, since the birth and event
    // instants stay the same for all four keys.
    if (!change_bar(machine, state, tables)) return;
  }
}

}  // namespace kiro::progressions
