/*
 * Sorts the orbs of the current event's hits into eleven classes, prints the counts as a table
 * and, on S, adds them as one line to a data file. The page routine drives the rest: it counts
 * first, draws from the counts and touches the file only after the key. The helper that prepares
 * the new file contents writes nothing itself. It hands back the complete list of lines or
 * nothing, and the caller then writes or beeps.
 */
#include "programs/dual_test/orb_statistics.h"

#include <cmath>

#include "desk/key_input.h"
#include "engine/angles.h"
#include "engine/key_bar.h"
#include "programs/dual_test/screens.h"
#include "prompts/please_wait.h"

namespace kiro::dual_test {

using namespace prompts;
using namespace results;

namespace {

constexpr int kPageColumn = 7;
constexpr int kPageWidth = 70;
constexpr int kCountColumnStep = 5;  // class j stands at column 5j + 12
constexpr int kCountColumnBase = 12;
constexpr int kPromptColumn = 10;

// A count as " ## ": a blank, two digits right-aligned, a blank.
std::string count_field(int n) {
  // 7 becomes "  7 " and 12 becomes " 12 ", four places each; a list of at most 80 hits needs no
  // third digit.
  std::string digits = std::to_string(n);
  if (digits.size() < 2) digits = " " + digits;
  return " " + digits + " ";
}

}  // namespace

int orb_class(double value) {
  const double a = std::fabs(value);
  // The first whole minute above the absolute orb is the class: −0.4 gives 1, exactly 3 gives 4
  // because the comparison is strict, and 10 or more runs through to 11.
  for (int j = 1; j < kOrbClasses; ++j) {
    if (a < j) return j;
  }
  return kOrbClasses;
}

OrbCounts count_orbs(const HitList& hits, int n) {
  OrbCounts counts{};
  // Hits are numbered from 1 but the array starts at 0, hence the − 1; with n = 0 the counts stay
  // zero.
  for (int h = 1; h <= n; ++h) ++counts[static_cast<size_t>(orb_class(hits.at(h).value) - 1)];
  return counts;
}

std::string orb_statistics_line(const OrbCounts& counts) {
  std::string line = "$#";
  for (int n : counts) line += ", " + std::to_string(n);
  return line;
}

std::optional<std::vector<std::string>> orb_statistics_with(const pc::Files& files,
                                                            const std::string& line) {
  // A missing file is a new one, as an empty file is: the store makes it.
  pc::InputFile in =
      files.exists(kOrbStatisticsFile) ? files.open_input(kOrbStatisticsFile) : pc::InputFile("");
  std::vector<std::string> lines;
  while (in.lines_left()) {
    // Tested before each read, so a longer file is given up at its 31st line.
    if (static_cast<int>(lines.size()) == kOrbStatisticsLines) return std::nullopt;
    lines.push_back(in.read_line());
  }
  // A file of exactly 30 lines leaves the loop normally and is caught here; 29 lines still leave
  // room for one.
  if (static_cast<int>(lines.size()) == kOrbStatisticsLines) return std::nullopt;
  lines.push_back(line);
  return lines;
}

void orb_statistics(pc::Machine& machine, const DualTestState& s) {
  pc::Screen& screen = machine.screen();
  screen.clear();
  prompts::show_please_wait_screen(screen, prompts::kPleaseWaitRow);
  const OrbCounts counts = count_orbs(s.hits, s.events.hits_of(s.run.current));

  screen.clear();
  screen.locate(4, kPageColumn);
  screen.print(fn_rule_double(kPageWidth));
  screen.locate(5, kPageColumn);
  screen.print("ORBIS :    <1   <2   <3   <4   <5   <6   <7   <8   <9  <10  >10");
  screen.locate(6, kPageColumn);
  screen.print(fn_rule_single(kPageWidth));
  screen.locate(7, kPageColumn);
  screen.print("Number : ");
  for (int j = 1; j <= kOrbClasses; ++j) {
    // Class 1 lands on column 17 and class 11 on column 67, under the headings printed above.
    screen.tab(kCountColumnStep * j + kCountColumnBase);
    screen.print(count_field(counts[static_cast<size_t>(j - 1)]));
  }
  screen.new_line();
  screen.locate(kKeyBarRow, kPromptColumn);
  screen.color(0, 7);
  screen.print(" Do you wish to store these DATA .... S ");
  screen.color(7, 0);

  if (wait_key_upper(machine) != 'S') return;
  const std::optional<std::vector<std::string>> lines =
      orb_statistics_with(machine.files(), orb_statistics_line(counts));
  if (!lines) {
    machine.beep();
    return;
  }
  machine.files().write_lines(kOrbStatisticsFile, *lines);
}

}  // namespace kiro::dual_test
