// The built-in name and angle tables that every program fills at start-up: the sign
// abbreviations, the chart letters and titles, the point names, the aspect angles and the
// planet-position file names; and the aspect angles themselves, the one table of them.
#pragma once

#include <array>
#include <string>

namespace kiro {

inline constexpr int kPointCount = 19;  // points 0 to 18
inline constexpr int kMaxPoints = 20;   // one more for the star of the star research

// The aspect angles in degrees, in the order the searches try them: the first within the orb
// gives the hit.
inline constexpr auto kAspectAngles =
    std::to_array<double>({0, 30, 45, 60, 90, 120, 135, 150, 180});
// The negative forms of the angles between 0 and 180, which the programs on the radix and the
// epoch keep after the aspect angles in one angle table.
inline constexpr auto kNegativeAspectAngles =
    std::to_array<double>({-30, -45, -60, -90, -120, -135, -150});
// The mundane aspects of the MDO search, degrees.
inline constexpr auto kMundaneAspectAngles = std::to_array<double>({0, 90, 180});

inline constexpr int kAspectAngleCount = static_cast<int>(kAspectAngles.size());
// The whole angle table: the aspect angles followed by their negative forms.
inline constexpr int kSignedAspectAngleCount =
    kAspectAngleCount + static_cast<int>(kNegativeAspectAngles.size());
// Charts 0 to 3, and the return charts 4 to 7 of the solar-return program.
inline constexpr int kChartTitleCount = 8;

struct NameTables {
  // Sign n (1 to 12) is characters 2n - 1 and 2n.
  std::string SignAbbrevs;
  std::array<std::string, 4> ChartLabels;
  std::array<std::string, kChartTitleCount> ChartTitles;
  std::array<std::string, kMaxPoints> PointNames;
  std::array<double, kSignedAspectAngleCount> AspectAngles{};
  int aspect_count = 0;  // the entries of AspectAngles filled
  std::array<double, kMundaneAspectAngles.size()> MundaneAspectAngles{};
  std::array<std::string, 4> PlanetFileNames;
};

// The sign abbreviation of sign n (1 to 12).
std::string sign_abbrev(const NameTables& names, int n);

// Which start-up tables a program carries beyond the common ones.
struct StartupOptions {
  bool aspect_angles = true;     // every menu program but the lunar return one
  bool mundane_aspects = false;  // the transits program only
};

// Fills the tables in their order: SignAbbrevs, the chart letters and titles, the point names,
// the aspect angles (and the mundane ones), the planet-position file names.
void fill_name_tables(NameTables& names, const StartupOptions& options);

// The aspect angles into the first entries of the angle table, which then holds them alone.
void fill_aspect_angles(NameTables& names);
// Their negative forms into the entries after the aspect angles (filled first): the whole angle
// table of the programs on the radix and the epoch.
void add_negative_aspect_angles(NameTables& names);

}  // namespace kiro
