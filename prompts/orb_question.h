// The questions before an aspect search: the orb in minutes of arc, and whether the hits go to
// the screen or to the printer.
#pragma once

#include "platform/machine.h"

namespace kiro::prompts {

// Where a program asks the orb, and whether it hides the cursor before the question.
struct OrbQuestionForm {
  int row = 0;
  int column = 0;
  bool hide_cursor = false;
};

// "ORBIS IN MINUTES (') of ARC = " on a cleared screen, asked again until a number other than
// 0 is typed; the minutes typed.
double ask_orb_minutes(pc::Machine& machine, const OrbQuestionForm& form);

enum class Output { Screen, Printer };

// " SCREEN ----> S  or  PRINT ----> P " in 14 on 4 at `row`, `column` (the cursor hidden first
// when asked), until S or P is pressed in either case.
Output ask_screen_or_print(pc::Machine& machine, int row, int column, bool hide_cursor);

}  // namespace kiro::prompts
