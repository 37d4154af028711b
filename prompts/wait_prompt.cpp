#include "prompts/wait_prompt.h"

#include "engine/angles.h"

namespace kiro::prompts {
namespace {

constexpr int kPromptRow = 24;
constexpr int kPromptColumn = 7;
constexpr int kLeadingBlanks = 40;
constexpr int kEraseColumn = 35;
constexpr int kEraseWidth = 40;

}  // namespace

void wait_for_return(pc::Machine& machine, AfterPrompt after) {
  pc::Screen& s = machine.screen();
  s.locate(kPromptRow, kPromptColumn);
  s.print(fn_blanks(kLeadingBlanks));
  s.color(14, 4);
  s.print(" proceed with \"RETURN\" ");
  s.color(7, 0);
  machine.wait_key();
  if (after == AfterPrompt::ClearScreen) {
    s.clear();
  } else {
    s.locate(kPromptRow, kEraseColumn);
    s.print(fn_blanks(kEraseWidth));
  }
}

}  // namespace kiro::prompts
