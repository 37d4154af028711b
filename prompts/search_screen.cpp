/*
 * Draws the search block piece by piece from one form, and the rows agree only when the same form
 * goes into each call. The caption comes first, then for a return its progress line, its counter
 * as the step changes, and the end mark over that counter. Nothing is remembered between calls and
 * no colour is set here, so the text takes the screen's current colours.
 */
#include "prompts/search_screen.h"

#include "engine/angles.h"
#include "engine/return_search.h"
#include "platform/files.h"

namespace kiro::prompts {
namespace {

// The caption and its rule take two rows: with caption_row 18, return 0 stands on row 20 and
// return 1 on row 21.
int progress_row(const SearchScreenForm& form, int i) {
  return form.caption_row + 2 + i;
}

}  // namespace

void show_search_caption(pc::Screen& s, const SearchScreenForm& form,
                         const std::string& chart_title, const std::string& natal_text) {
  s.locate(form.caption_row, kSearchCaptionColumn);
  s.print(form.caption);
  s.locate(form.caption_row, kSearchNatalColumn);
  s.print(chart_title + form.body + natal_text);
  s.locate(form.caption_row + 1, kSearchCaptionColumn);
  s.print(fn_rule_double(kSearchRuleWidth));
  s.locate(form.caption_row + 1, kSearchNatalColumn);
  s.print(fn_rule_double(form.natal_rule_width));
}

void show_search_progress(pc::Screen& s, const SearchScreenForm& form, int i,
                          const std::string& label, const std::string& correction_text,
                          const std::string& target_label, const std::string& target_text) {
  s.locate(progress_row(form, i), kSearchLabelColumn);
  s.print(label + ":" + correction_text);
  s.locate(progress_row(form, i), form.target_column);
  s.print(target_label + target_text);
}

void show_search_step(pc::Screen& s, const SearchScreenForm& form, int i, short step) {
  s.locate(progress_row(form, i), kSearchCounterColumn);
  s.print(pc::LineBuilder().number(step).str());
}

// A search that missed its tolerance leaves its last step number standing.
void show_search_end(pc::Screen& s, const SearchScreenForm& form, int i, bool met) {
  if (!met) return;
  s.locate(progress_row(form, i), kSearchCounterColumn);
  s.print("O.K.");
}

}  // namespace kiro::prompts
