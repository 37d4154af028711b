// The built-in name and angle tables that every program fills at start-up: the sign
// abbreviations, the chart letters and titles, the point names, the aspect angles and the
// planet-position file names.
#pragma once

#include <array>
#include <string>

namespace kiro {

inline constexpr int kPointCount = 19;       // points 0 to 18
inline constexpr int kMaxPoints = 20;        // one more for the star of the star research
inline constexpr int kMaxAspectAngles = 16;  // nine aspects, seven negative ones after them
// Charts 0 to 3, and the return charts 4 to 7 of the solar-return program.
inline constexpr int kChartTitleCount = 8;

struct NameTables {
  // Sign n (1 to 12) is characters 2n - 1 and 2n.
  std::string SignAbbrevs;
  std::array<std::string, 4> ChartLabels;
  std::array<std::string, kChartTitleCount> ChartTitles;
  std::array<std::string, kMaxPoints> PointNames;
  std::array<double, kMaxAspectAngles> AspectAngles{};
  int aspect_count = 0;
  std::array<double, 3> MundaneAspectAngles{};
  std::array<std::string, 4> PlanetFileNames;
};

// The sign abbreviation of sign n (1 to 12).
std::string sign_abbrev(const NameTables& names, int n);

}  // namespace kiro
