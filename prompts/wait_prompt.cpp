/*
 * Holds the screen until a key comes and then removes the prompt, either alone or with the whole
 * screen.
 */
#include "prompts/wait_prompt.h"

#include "engine/angles.h"
#include "engine/key_bar.h"

namespace kiro::prompts {
namespace {

constexpr int kPromptColumn = 7;
constexpr int kLeadingBlanks = 40;
constexpr int kEraseColumn = 35;
constexpr int kEraseWidth = 40;
constexpr int kUnfoundRow = 23;
constexpr int kUnfoundWidth = 73;  // columns 7 to 79

}  // namespace

void wait_for_return(pc::Machine& machine, AfterPrompt after) {
  pc::Screen& s = machine.screen();
  s.locate(kKeyBarRow, kPromptColumn);
  s.print(fn_blanks(kLeadingBlanks));
  s.color(14, 4);
  s.print(" proceed with \"RETURN\" ");
  s.color(7, 0);
  // Which key came is not looked at here.
  machine.wait_key();
  if (after == AfterPrompt::ClearScreen) {
    s.clear();
  } else {
    // The prompt begins at column 47, after 40 blanks from column 7, and ends at 69, inside the
    // columns 35 to 74 blanked here.
    s.locate(kKeyBarRow, kEraseColumn);
    s.print(fn_blanks(kEraseWidth));
  }
}

void hold_unfound_return(pc::Machine& machine, const std::string& what) {
  pc::Screen& s = machine.screen();
  s.locate(kUnfoundRow, kPromptColumn);
  s.color(14, 4);
  s.print(" " + what + " NOT FOUND - THE LAST ESTIMATE IS SHOWN ");
  s.color(7, 0);
  // Clearing the whole screen instead would take the estimate with it.
  wait_for_return(machine, AfterPrompt::EraseRow);
  s.locate(kUnfoundRow, kPromptColumn);
  s.print(fn_blanks(kUnfoundWidth));
}

}  // namespace kiro::prompts
