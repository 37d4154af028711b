/*
 * Asks the questions that come before an aspect search, each in a loop that ends only with a
 * usable answer, so callers get no cancelled or default result to handle.
 */
#include "prompts/orb_question.h"

#include <string>

namespace kiro::prompts {

double ask_orb_minutes(pc::Machine& machine, const OrbQuestionForm& form) {
  pc::Screen& screen = machine.screen();
  double minutes = 0;
  // Only 0 repeats the question, on a freshly cleared screen; a negative number is returned with
  // its sign.
  do {
    screen.clear();
    screen.locate(form.row, form.column);
    if (form.hide_cursor) screen.cursor_on(false);
    screen.print("ORBIS IN MINUTES (') of ARC = ");
    minutes = machine.input_number();
  } while (minutes == 0);
  return minutes;
}

Output ask_screen_or_print(pc::Machine& machine, int row, int column, bool hide_cursor) {
  pc::Screen& screen = machine.screen();
  screen.locate(row, column);
  if (hide_cursor) screen.cursor_on(false);
  screen.color(14, 4);
  screen.print(" SCREEN ----> S  or  PRINT ----> P ");
  screen.color(7, 0);
  for (;;) {
    const std::string key = machine.wait_key();
    if (key == "S" || key == "s") return Output::Screen;
    if (key == "P" || key == "p") return Output::Printer;
  }
}

}  // namespace kiro::prompts
