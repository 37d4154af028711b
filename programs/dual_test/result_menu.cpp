/*
 * Puts the questions of a run on the screen, stores the orb and the output in the run settings,
 * and offers the framed menu of an event. The number questions share one routine that repeats
 * until the caller's test accepts the value. The result menu is a loop: a key it serves itself
 * leads back to a freshly drawn menu, while other keys go to the caller, which moves between
 * events or starts a new search.
 */
#include "programs/dual_test/result_menu.h"

#include "desk/key_input.h"
#include "desk/main_menu.h"
#include "engine/angles.h"
#include "engine/units.h"
#include "platform/keys.h"
#include "programs/dual_test/orb_statistics.h"
#include "programs/dual_test/screens.h"
#include "prompts/framed_menu.h"
#include "prompts/orb_question.h"

namespace kiro::dual_test {

using namespace prompts;

namespace {

constexpr int kTitleColumn = 35;
constexpr int kQuestionColumn = 15;
constexpr int kCombinationRow = 10;
constexpr int kCombinationAnswerRow = 16;

constexpr int kOrbRowBase = 6;
constexpr int kLastOrbRow = 22;
constexpr int kHeaderRow = 4;
constexpr int kMenuColumn = 17;
constexpr int kMenuRow = 6;
constexpr size_t kKindWidth = 21;

}  // namespace

double ask_number(pc::Machine& machine, int row, int column, const std::string& prompt,
                  const std::function<bool(double)>& refused) {
  pc::Screen& screen = machine.screen();
  screen.locate(row, column);
  screen.cursor_on(false);
  screen.print(prompt);
  // Taken right after the prompt, because a refused answer has moved the cursor and each new
  // attempt must begin here.
  const int answer_column = screen.col();
  for (;;) {
    const double answer = machine.input_number(false);
    if (!refused(answer)) return answer;
    screen.locate(row, answer_column);
    // The blanks stop one short of the right edge, so the last column is not printed into.
    screen.print(fn_blanks(pc::Screen::kColumns - answer_column));
    // Printing the blanks moved the cursor, so it goes back before the next input.
    screen.locate(row, answer_column);
  }
}

void correction_title_box(pc::Screen& screen) {
  prompts::draw_title_box(screen, " CORRECTION ", kTitleColumn);
}

double correction_combination_menu(pc::Machine& machine) {
  pc::Screen& screen = machine.screen();
  correction_title_box(screen);
  screen.locate(kCombinationRow, kQuestionColumn);
  screen.print("CHOOSE one of the following combinations (EXIT=4)");
  const char* items[] = {"For PLANETS directed to HOUSE CUSPS         -----> 1",
                         "For HOUSE CUSPS directed to PLANETS         -----> 2",
                         "For PLANETS to HOUSE CUSPS & vice versa     -----> 3"};
  for (int i = 0; i < 3; ++i) {
    screen.locate(kCombinationRow + 2 + i, kQuestionColumn);
    screen.print(items[i]);
  }
  // The test refuses only numbers above 4: 5 is asked again, while 1, 2, 3 and the EXIT value 4
  // are handed to the caller.
  return ask_number(machine, kCombinationAnswerRow, kQuestionColumn,
                    "Please INSERT one number and press 'RETURN' -----> ",
                    [](double n) { return n > kExitCombination; });
}

void ask_orb_and_output(pc::Machine& machine, DualTestState& s) {
  pc::Screen& screen = machine.screen();
  // Position 3 gives row 12 and position 8 gives row 22, which still fits; position 9 would give
  // 24, so the question moves to a cleared screen. The limit of 22 leaves row 24 for the output
  // question two rows below.
  int row = 2 * s.events.screen_position + kOrbRowBase;
  if (row > kLastOrbRow) {
    screen.color(7, 0);
    screen.clear();
    row = kOrbRowBase;
  }
  s.run.orb_minutes = ask_number(machine, row, kQuestionColumn,
                                 "ORBIS IN MINUTES (') of ARC = ", [](double n) { return n == 0; });
  // An orb typed as 30 minutes is kept as 0.5 degrees; both values stay in the settings.
  s.run.orb = s.run.orb_minutes / kMinutesPerDegree;
  s.run.output = prompts::ask_screen_or_print(machine, row + 2, kQuestionColumn, true);
}

std::string event_menu_header(const TestEventList& events, int i) {
  // A kind of 8 characters gets 13 blanks. The length test is needed because the sizes are
  // unsigned: for a longer kind the subtraction would wrap to a huge number. Such a kind is
  // printed whole.
  const std::string& kind = events.kind_of(i);
  return events.number_of(i) + ". EVENT [ " + events.date_of(i) + " ]   " + kind +
         std::string(kind.size() < kKindWidth ? kKindWidth - kind.size() : 0, ' ');
}

std::vector<std::string> result_menu_lines(const DualTestState& s, int i) {
  using prompts::menu_item;
  std::vector<std::string> lines{"", menu_item("    HARDCOPY of listing      ", 'H'),
                                 menu_item("    Repeat OUTPUT (Screen)   ", 'R'),
                                 menu_item("    Search for DIRECTIONS    ", 'D')};
  if (s.mode == kModeCorrection) {
    const std::string& title = s.desk.names.ChartTitles.at(static_cast<size_t>(s.K0()));
    lines.push_back(menu_item("    Change " + title + "TIME        ", 'T'));
    lines.push_back(menu_item("    New COMBINATIONS         ", 'C'));
  }
  lines.push_back("");
  // The two items share one place: of 3 events, the second offers X and the third offers M.
  if (i < s.events.count) {
    lines.push_back(menu_item("    NEXT Event               ", 'X'));
  } else {
    lines.push_back(menu_item("    More EVENTS              ", 'M'));
  }
  lines.push_back("");
  lines.push_back(menu_item("    POSITIONS of RAD/EP      ", 'P'));
  lines.push_back(menu_item("    Start with NEW DATA      ", 'N'));
  lines.push_back(menu_item("    END of program           ", 'E'));
  lines.push_back("");
  return lines;
}

int dual_test_result_menu(pc::Machine& machine, DualTestState& s) {
  pc::Screen& screen = machine.screen();
  // Read once, since the keys that change the event leave this loop first.
  const int i = s.run.current;
  for (;;) {
    screen.color(7, 0);
    screen.clear();
    screen.locate(kHeaderRow, kMenuColumn);
    screen.color(14, 1);
    screen.print(event_menu_header(s.events, i));
    screen.color(7, 0);
    screen.cursor_on(false);
    prompts::draw_framed_menu(screen, kMenuRow, result_menu_lines(s, i));

    const int key = wait_key_upper(machine);
    switch (key) {
      case pc::kEnter:
        // Leaves only the switch, so the menu is drawn again.
        break;
      case 'N':
      case pc::kEsc:
        // No break follows, here or after the end of the program below: the cases rely on these
        // calls not returning.
        machine.start_program(kMainProgram);
      case 'E':
        screen.clear();
        machine.end_program();
      case 'P':
        positions_screen_selected(machine, s);
        break;
      // Served although result_menu_lines has no entry for it.
      case 'Y':
        orb_statistics(machine, s);
        break;
      case 'D':
        filter_hits_by_body(machine, s);
        break;
      case 'R':
        s.caption_flag = kCaptionRepeat;
        show_event_hits(machine, s, i);
        break;
      default:
        // The main loop calls this menu again when the key starts nothing there.
        return key;
    }
  }
}

}  // namespace kiro::dual_test
