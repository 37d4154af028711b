/*
 * Fits plain text and control sequences to a terminal: one function fills lines greedily with
 * words parted by blanks, the other copies a sequence and leaves out its delay marks.
 */
#include "platform/terminal_text.h"

namespace pc {

std::vector<std::string> wrapped_lines(std::string_view text, int width, int rows) {
  std::vector<std::string> lines;
  if (width <= 0 || rows <= 0) return lines;
  const auto w = static_cast<size_t>(width);
  std::string line;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find(' ', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view word = text.substr(pos, end - pos);
    pos = end + 1;
    while (!word.empty()) {
      // After other words a word also costs one blank: with w 10 and a line of 6, room is 3. A
      // word that does not fit ends the line and is tried again on an empty one.
      const size_t room = line.empty() ? w : (line.size() + 1 < w ? w - line.size() - 1 : 0);
      if (word.size() <= room) {
        if (!line.empty()) line += ' ';
        line += word;
        break;
      }
      if (line.empty()) {
        line = word.substr(0, w);
        word.remove_prefix(w);
      }
      lines.push_back(line);
      line.clear();
    }
  }
  if (!line.empty()) lines.push_back(line);
  if (lines.size() > static_cast<size_t>(rows)) lines.resize(static_cast<size_t>(rows));
  return lines;
}

std::string without_padding(std::string_view sequence) {
  std::string out;
  size_t i = 0;
  while (i < sequence.size()) {
    // A delay: "$<", milliseconds with a point, '*' or '/' after them, and '>'.
    const size_t end =
        sequence.substr(i, 2) == "$<" ? sequence.find('>', i) : std::string_view::npos;
    // Text that only begins like a delay, with other characters inside or no closing bracket, is
    // copied unchanged.
    if (end != std::string_view::npos &&
        sequence.substr(i + 2, end - i - 2).find_first_not_of("0123456789.*/") ==
            std::string_view::npos) {
      i = end + 1;
    } else {
      out += sequence[i++];
    }
  }
  return out;
}

}  // namespace pc
