/*
 * Draws the main screen from a KiroData and runs the key loop that changes it. Charts and selector
 * live in memory: a finished chart entry goes to the drive at once through store_chart, while a
 * changed selector waits for store_data, which runs just before a program is started or the main
 * program ends. Drawing only reads the data, so a change shows at the next redraw. The same
 * availability check decides how a program is listed and whether its key is taken.
 */
#include "programs/kiro/screen.h"

#include <array>
#include <string>
#include <utility>

#include "desk/desk_state.h"
#include "desk/event_entry.h"
#include "desk/key_input.h"
#include "desk/main_menu.h"
#include "engine/angles.h"
#include "engine/key_bar.h"
#include "programs/kiro/suite_programs.h"

namespace kiro::kiro {
namespace {

constexpr int kTitleColumn = 15;
constexpr const char* kTitle = " K I R O   -   D A T A   and   P R O G R A M S ";
constexpr int kHalfWidth = 38;  // a chart or a program list, its heading rule included
// The ten characters of a field label and these 28 fill the 38 of kHalfWidth.
constexpr int kValueWidth = 28;
// One more than the longest label allowed, so at least one blank stands before the program name.
constexpr int kProgramLabelWidth = 19;
constexpr int kProgramNameWidth = 9;
constexpr const char* kNotBuilt = "(not built)";
constexpr int kNotBuiltColour = 8;
constexpr int kBarColumn = 7;

constexpr std::array<const char*, 2> kChartHeadings = {" RADIX ", " EPOCH "};
// The order must match the values listed in draw_chart, which pairs the two by index. Seven fields
// below heading row 5 fill rows 6 to 12, right up to the selector in row 13.
constexpr std::array<const char*, 7> kFieldLabels = {
    "NAME    : ", "PLACE   : ", "DATE    : ", "TIME UT : ",
    "LONG    : ", "LAT     : ", "DELTA T : "};

// The entry screen: the event entry's layout, with the name in place of the kind of event.
constexpr int kNameRow = 8;
constexpr int kNameColumn = 28;
constexpr int kEntryRuleRow = 9;
constexpr int kEntryRuleWidth = 30;
constexpr std::array<const char*, 2> kEntryTitles = {"         R A D I X          ",
                                                     "         E P O C H          "};

// Goes back to 7 on 0 after the text and leaves the cursor behind it, so a plain print can carry
// on the line.
void put(pc::Screen& s, int row, int col, std::string_view text, int fg = 7, int bg = 0) {
  s.locate(row, col);
  s.color(fg, bg);
  s.print(text);
  s.color(7, 0);
}

// A text cut or padded with blanks to `width` characters.
std::string fit(std::string_view text, int width) {
  std::string t(text.substr(0, static_cast<size_t>(width)));
  t.resize(static_cast<size_t>(width), ' ');
  return t;
}

// With both selected neither comparison fails, so each chart counts as selected.
bool chart_selected(double selector, int k) {
  return k == kChartRadix ? selector != kSelectorEpoch : selector != kSelectorRadix;
}

std::string selector_text(double selector) {
  if (selector == kSelectorEpoch) return "EPOCH";
  if (selector == kSelectorBoth) return "RADIX and EPOCH";
  return "RADIX";
}

// Adding 1 relies on radix, epoch and both being consecutive values; from both it wraps to the
// radix.
double next_selector(double selector) {
  return selector >= kSelectorBoth ? kSelectorRadix : selector + 1;
}

// The side a packed coordinate names, shown beside its text: west is positive.
std::string side_of(const std::string& text, const char* positive, const char* negative) {
  // Only the sign counts: "-10.0000" as a longitude gives "east", and zero gives no side.
  const double v = pc::number_value(text);
  return v > 0 ? positive : (v < 0 ? negative : "");
}

void draw_chart(pc::Screen& s, const ChartDataRecord& c, int k, bool selected) {
  const int col = k == kChartRadix ? kLeftColumn : kRightColumn;
  const std::string heading = kChartHeadings[static_cast<size_t>(k)];
  put(s, kChartHeadingRow, col, heading, selected ? 14 : 7, selected ? 1 : 0);
  // The rule takes what the heading leaves: " RADIX " has 7 characters, so 31 remain of 38.
  put(s, kChartHeadingRow, col + static_cast<int>(heading.size()),
      fn_rule_double(kHalfWidth - static_cast<double>(heading.size())));
  const std::pair<std::string, std::string> values[] = {
      {c.name, ""},
      {c.place, ""},
      {c.date, ""},
      {c.time, ""},
      {c.long_text, side_of(c.long_text, "west", "east")},
      {c.lat_text, side_of(c.lat_text, "north", "south")},
      {c.delta_t_text, "sec"}};
  int row = kChartHeadingRow + 1;
  for (size_t i = 0; i < kFieldLabels.size(); ++i, ++row) {
    const auto& [text, note] = values[i];
    const int value_col = col + static_cast<int>(std::string_view(kFieldLabels[i]).size());
    put(s, row, col, kFieldLabels[i]);
    put(s, row, value_col, fit(text, kValueWidth), 11, 0);
    // The note follows two blanks after the text and is dropped rather than run past the field.
    // "-10.0000" with "east" needs 8 + 2 + 4 = 14 of 28; beside "east", a text of 23 characters
    // would lose the note.
    if (!note.empty() && static_cast<int>(text.size() + 2 + note.size()) <= kValueWidth) {
      put(s, row, value_col + static_cast<int>(text.size()) + 2, note);
    }
  }
}

void draw_program(pc::Screen& s, int row, int col, const SuiteProgram& p, bool built) {
  const std::string head = fit(p.label, kProgramLabelWidth) + fit(p.name(), kProgramNameWidth);
  if (built) {
    put(s, row, col, head + kMenuArrow + " " + p.key);
  } else {
    put(s, row, col, head + kNotBuilt, kNotBuiltColour, 0);
  }
}

void draw_program_list(pc::Screen& s, int col, const char* caption,
                       std::span<const SuiteProgram> programs, const ProgramCheck& available) {
  const std::string heading = caption;
  put(s, kProgramsCaptionRow, col, heading, 14, 1);
  put(s, kProgramsCaptionRow, col + static_cast<int>(heading.size()),
      fn_rule_single(kHalfWidth - static_cast<double>(heading.size())));
  int row = kFirstProgramRow;
  // Availability is asked again at each redraw, so the list follows programs that appear or go
  // while the screen is in use.
  for (const SuiteProgram& p : programs) draw_program(s, row++, col, p, available(p.program_file));
}

void draw_key_bar(pc::Screen& s) {
  // The letter ending each label is the one kiro_main's switch handles; change them together.
  const std::pair<const char*, int> labels[] = {
      {" RADIX ---> R ", 1}, {" EPOCH ---> P ", 0}, {" CHARTS ---> C ", 5}, {" EXIT ---> E ", 6}};
  s.locate(kKeyBarRow, kBarColumn);
  for (const auto& [label, fg] : labels) bar_label(s, label, fg, 3, "  ");
}

// The record for a program started: the menu programs take one chart, the radix for "both".
MenuState hand_over_record(const SuiteProgram& p, double selector) {
  // The stored-positions and base-export marks are not set here, because store_data works them out
  // from the drive.
  MenuState r;
  r.item = p.item;
  r.menu = p.menu;
  // With both selected, a program of menu 3 gets the radix and one of menu 0 gets both. The
  // selector in memory is untouched, but a later load that finds this record takes its selector
  // from it.
  r.charts = p.menu_program() && selector == kSelectorBoth ? kSelectorRadix : selector;
  return r;
}

// The record left when the program ends: the selector chosen, the last item and menu kept.
MenuState ending_record(const KiroData& data) {
  MenuState r;
  // No record exists when the drive has a chart file but no hand-over file, as prepare_first_run
  // then adds nothing; item 5 and menu 1 are the values of a first run.
  r.item = data.record ? data.record->item : static_cast<short>(kItemMainMenu);
  r.menu = data.record ? data.record->menu : 1;
  r.charts = data.selector;
  return r;
}

}  // namespace

void draw_kiro_screen(pc::Screen& s, const KiroData& data, const ProgramCheck& available) {
  s.color(7, 0);
  s.clear();
  s.cursor_on(false);
  draw_boxed_title(s, 1, kTitleColumn, kTitle);
  for (int k : {kChartRadix, kChartEpoch}) {
    draw_chart(s, data.charts[static_cast<size_t>(k)], k, chart_selected(data.selector, k));
  }
  put(s, kSelectorRow, kLeftColumn, "CHARTS  : ");
  put(s, kSelectorRow, kLeftColumn + 10, selector_text(data.selector), 11, 0);
  // Tells the user of the replacement made in hand_over_record.
  if (data.selector == kSelectorBoth) s.print("   (MAIN-MENU: RADIX)");
  draw_program_list(s, kLeftColumn, " MAIN-MENU ", main_menu_programs(), available);
  draw_program_list(s, kRightColumn, " OTHER PROGRAMS ", other_programs(), available);
  draw_key_bar(s);
}

void chart_entry(pc::Machine& machine, KiroData& data, int k) {
  // A reference into data, so what is entered here is what store_chart compares and writes.
  ChartDataRecord& chart = data.charts[static_cast<size_t>(k)];
  pc::Screen& s = machine.screen();
  s.color(7, 0);
  s.clear();
  draw_entry_title(s, kEntryTitles[static_cast<size_t>(k)]);

  // A working desk for this entry alone; the chart's texts are copied in before the fields are
  // drawn and copied back after each pass.
  DeskState desk;
  ChartRecord& c = desk.chart.record(k);
  set_chart_texts(c, chart);
  s.locate(kNameRow, kEntryLabelColumn);
  s.cursor_on(true);
  s.print("Name          : " + chart.name);
  s.locate(kEntryRuleRow, kEntryLabelColumn);
  s.print(fn_rule_double(kEntryRuleWidth));
  draw_entry_fields(s, c);

  for (;;) {
    s.locate(kNameRow, kNameColumn);
    enter_over_field(machine, chart.name);
    enter_chart_data(machine, desk, k);
    // Must come before store_chart, which would otherwise compare the old texts with the file and
    // find nothing to write.
    copy_chart_texts(c, chart);
    store_chart(machine.files(), data, k);

    if (repeat_or_continue(machine)) break;
  }
}

void kiro_main(pc::Machine& machine, const ProgramCheck& available) {
  machine.set_rows(25);
  const pc::Files& files = machine.files();
  // Comes before the load, so that a first run already shows the sample charts.
  prepare_first_run(files);
  KiroData data = load_kiro_data(files);
  for (;;) {
    draw_kiro_screen(machine.screen(), data, available);
    // A break inside the switch leaves only the switch, hence the flag. Keys that change nothing
    // keep waiting without a redraw.
    for (bool redraw = false; !redraw;) {
      const int key = wait_key_upper(machine);
      switch (key) {
        case 'R':
        case 'P': {
          const int k = key == 'R' ? kChartRadix : kChartEpoch;
          chart_entry(machine, data, k);
          redraw = true;
          break;
        }
        case 'C':
          data.selector = next_selector(data.selector);
          redraw = true;
          break;
        case 'E':
          store_data(files, data, ending_record(data), machine.clock().date_text());
          machine.end_program();
        default:
          // The fixed letters above are matched first, so a program given R, P, C or E as its key
          // could not be started. Availability is checked afresh, as it may have changed since the
          // list was drawn.
          if (const SuiteProgram* p = program_of_key(key);
              p != nullptr && available(p->program_file)) {
            // Stored before the start, because the program started reads the charts, event and
            // record from the drive.
            store_data(files, data, hand_over_record(*p, data.selector),
                       machine.clock().date_text());
            machine.start_program(p->program_file);
          }
          break;
      }
    }
  }
}

}  // namespace kiro::kiro
