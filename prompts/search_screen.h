// The screen of a sidereal return search: the caption block with the natal body's longitude,
// then one progress line per return with its correction, its target, the step counter and
// "O.K." once the search met its tolerance. The lunar returns draw it on rows 18 to 21; the
// solar returns draw one block per natal chart with their own captions and columns.
#pragma once

#include <string>

#include "platform/screen.h"

namespace kiro::prompts {

// Where a program's form of the block stands and what it says.
struct SearchScreenForm {
  int caption_row = 18;  // the rule follows on the next row, the progress lines after it
  std::string caption = "PRECESSION : ";
  std::string body = "MOON : ";
  int natal_rule_width = 12;  // the rule under the natal body's longitude
  int target_column = 41;
};

inline constexpr int kSearchCaptionColumn = 11;
inline constexpr int kSearchNatalColumn = 38;
inline constexpr int kSearchRuleWidth = 12;
inline constexpr int kSearchLabelColumn = 17;
inline constexpr int kSearchCounterColumn = 65;

// The caption row: the caption, and the chart title with the body label and the natal
// longitude text; the two double rules beneath.
void show_search_caption(pc::Screen& screen, const SearchScreenForm& form,
                         const std::string& chart_title, const std::string& natal_text);

// The progress line of return i (row caption_row + 2 + i): the chart label, ":" and the
// correction text; the target label and the target text.
void show_search_progress(pc::Screen& screen, const SearchScreenForm& form, int i,
                          const std::string& label, const std::string& correction_text,
                          const std::string& target_label, const std::string& target_text);

// The step counter of return i, as a number with its blanks.
void show_search_step(pc::Screen& screen, const SearchScreenForm& form, int i, short step);

// "O.K." over the counter when the search met its tolerance.
void show_search_end(pc::Screen& screen, const SearchScreenForm& form, int i, bool met);

}  // namespace kiro::prompts
