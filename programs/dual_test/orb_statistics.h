// The orb statistics of an event's hits: how many hits fall into each class of one minute of
// arc, shown on a page of their own and, on request, appended as one line to "STATIST.DAT" in
// the current folder, which collects them over many tests.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/machine.h"
#include "programs/dual_test/state.h"

namespace kiro::dual_test {

inline constexpr const char* kOrbStatisticsFile = "STATIST.DAT";
// The program's table holds 30 lines of the file.
inline constexpr int kOrbStatisticsLines = 30;
inline constexpr int kOrbClasses = 11;

// Class j (index j − 1): hits whose orb a = |value| minutes satisfies j − 1 ≤ a < j for j up
// to 10; class 11 the orbs of 10 minutes and more.
using OrbCounts = std::array<int, kOrbClasses>;

// The class (1 to 11) of a hit's value.
int orb_class(double value);
// The counts of hits 1 to n of the list.
OrbCounts count_orbs(const results::HitList& hits, int n);

// "$#" and for each class a comma, a blank and the decimal digits of its count.
std::string orb_statistics_line(const OrbCounts& counts);

// The file's lines with the new one appended, or nothing when the file holds the table's 30
// lines already (the store would not fit). The file is read whole; a missing file counts as
// an empty one.
std::optional<std::vector<std::string>> orb_statistics_with(const pc::Files& files,
                                                            const std::string& line);

// The page of the counts of event i (the loop's current event) under the class headings,
// then " Do you wish to store these DATA .... S ": S (either case) appends the line to the
// file, written back whole; a full file is left as it is, with a beep. Any other key returns.
void orb_statistics(pc::Machine& machine, const DualTestState& s);

}  // namespace kiro::dual_test
