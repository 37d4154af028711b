/*
 * Runs a menu program from start to exit: entry once, then a loop that loads the chart and the
 * event, does the program's job and shows the main menu. The menu first writes the export files,
 * then waits for a key. Choosing one of the program's own items returns to the loop, which loads
 * everything afresh; the other items start another program, and the hand-over record written
 * beforehand carries the choice to it.
 */
#include "desk/main_menu.h"

#include "desk/key_input.h"
#include "engine/angles.h"
#include "platform/cp437.h"

namespace kiro {
namespace {

constexpr int kBoxColumn = 17;
constexpr int kBoxInnerWidth = 45;
constexpr int kTitleColumn = 21;
// The box's inner columns run from 18 to 62 and the title's from 21 to 59, which leaves a margin
// of 3 on each side.
constexpr int kTitleWidth = 39;
constexpr int kInsertColumn = 20;
constexpr int kGraphicRow = 10;

// The texts of items 2 to 7 (item 1 names the base chart) and of the lettered items, each
// 36 characters.
constexpr const char* kItemTexts[kMenuItems + 1] = {"",
                                                    "",
                                                    "  PRIMARY DIRECTIONS                ",
                                                    "  LUNAR RETURN                      ",
                                                    "  SECONDARY and TERTIARY DIRECTIONS ",
                                                    "  TRANSITS (current and prenatal)   ",
                                                    "  MDO's (transit and prenatal)      ",
                                                    "  TERT 1 or 2  LUNAR RETURN Sid.    "};
constexpr std::pair<const char*, char> kLetterItems[] = {
    {"  MORE EVENTS                       ", 'M'},
    {"  NEW                               ", 'N'},
    {"  GRAPHIC                           ", 'G'},
    {"  EXIT of Program                   ", 'E'}};

void put_row(pc::Screen& s, int row, const std::string& text) {
  s.locate(row, kBoxColumn);
  s.print(text);
}

void divider_row(pc::Screen& s, int row) {
  put_row(s, row,
          box_row(pc::box::kDoubleLeftTee, pc::box::kHorizontal, pc::box::kDoubleRightTee,
                  kBoxInnerWidth));
}

// The text is neither padded nor cut here, so one that is not 36 characters long puts its arrow
// and key out of line with the other rows.
void item_row(pc::Screen& s, int row, const std::string& text, char key) {
  put_row(s, row, box_side(text + kMenuArrow + " " + key + "  "));
}

void draw_main_menu(pc::Screen& s, const DeskState& state) {
  s.clear();
  s.locate(1, kBoxColumn);
  s.cursor_on(false);
  const std::string blank_row = box_side(fn_blanks(kBoxInnerWidth));
  put_row(s, 1, box_top(kBoxInnerWidth));
  put_row(s, 2, blank_row);
  const std::string title_rows[] = {
      fn_blanks(kTitleWidth), "           M A I N - M E N U           ", fn_blanks(kTitleWidth)};
  for (int r = 0; r < 3; ++r) {
    put_row(s, 3 + r, blank_row);
    s.locate(3 + r, kTitleColumn);
    s.color(14, 1);
    s.print(title_rows[r]);
    // Back to 7 on 0 within the loop, otherwise the next box row would be drawn in the title's
    // colours.
    s.color(7, 0);
  }
  put_row(s, 6, blank_row);
  divider_row(s, 7);
  // The fixed parts take 27 + 3 characters, so the row matches the 36 of the other items when the
  // chart title has 6.
  const std::string first =
      "  POSITIONS or SPECULUM of " + state.names.ChartTitles[state.base_chart] + "   ";
  for (int i = 1; i <= kMenuItems; ++i) {
    item_row(s, 7 + i, i == 1 ? first : kItemTexts[i], static_cast<char>('0' + i));
  }
  divider_row(s, 15);
  int row = 16;
  for (const auto& [text, key] : kLetterItems) item_row(s, row++, text, key);
  put_row(s, 20, box_bottom(kBoxInnerWidth));
  s.locate(kMenuInputRow, kInsertColumn);
  s.print("Please INSERT one number          " + kMenuArrow + " ");
}

}  // namespace

void main_menu(pc::Machine& machine, DeskState& state, const MenuProgram& program) {
  pc::Screen& s = machine.screen();
  for (;;) {
    // Runs ahead of the export, so what it changes in the state is seen by the pair's ready, code
    // and labels functions.
    if (program.before_export) program.before_export(machine, state);
    write_haus0_file(machine.files(), state, program.pair);
    s.color(7, 0);
    draw_main_menu(s, state);
    for (bool again = false; !again;) {
      const std::string key = machine.wait_key();
      const int code = key_code_upper(key);
      switch (code) {
        case 'M':
          event_entry(machine, state, program.event_entry);
          state.event_loaded = 0;
          again = true;
          break;
        case 'N':
          // No break follows here or in the next two cases: they depend on these calls not
          // returning, or control would run on into the case below.
          machine.start_program(kMainProgram);
        case 'E':
          machine.end_program();
        case 'G':
          graphic_prompt_exit(machine, program.graphic);
        default:
          if (code >= '1' && code <= '0' + kMenuItems) {
            const int item = code - '0';
            s.locate(kMenuInputRow, kMenuInputColumn);
            s.print(key);
            state.menu.menu = item;
            // Must come before start_program, which gives control away. The record also holds
            // base_exported, so the next program knows whether the base chart's file is already
            // written.
            write_menu_state(machine.files(), state.menu);
            if (program.own_items[static_cast<size_t>(item)]) return;
            machine.start_program(kItemPrograms[static_cast<size_t>(item)]);
          }
          break;
      }
    }
  }
}

void graphic_prompt_exit(pc::Machine& machine, const GraphicPrompt& prompt) {
  pc::Screen& s = machine.screen();
  s.clear();
  s.locate(kGraphicRow, prompt.column);
  s.color(14, 1);
  s.print(" PLEASE INPUT << " + prompt.drawing_program + " >> ");
  s.color(7, 0);
  machine.end_program();
}

// Has no exit of its own: it ends when a call inside it starts another program or ends this one.
// The job runs after derive_event, so it works on the event just read, and before the menu, whose
// export step can then find its charts ready.
void load_chart_and_event(pc::Machine& machine, DeskState& state, const MenuProgram& program) {
  for (;;) {
    load_selected_chart(machine.files(), state, program.frame);
    read_event_file(machine.files(), state);
    derive_event(state);
    if (program.job) program.job(machine, state);
    main_menu(machine, state, program);
  }
}

void run_menu_program(pc::Machine& machine, DeskState& state, const MenuProgram& program) {
  program_entry(machine, state.names, state.menu, program.startup);
  load_chart_and_event(machine, state, program);
}

}  // namespace kiro
