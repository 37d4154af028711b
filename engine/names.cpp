/*
 * Copies the constant name and angle tables into a NameTables and cuts sign abbreviations out of
 * one packed string. The negative aspect angles are a separate step after the fill, and
 * aspect_count tells how many angle entries are valid at each stage.
 */
#include "engine/names.h"

#include <algorithm>

namespace kiro {
namespace {

constexpr const char* kSignAbbrevs = "ARTAGECALEVILISCSACPAQPI";

// The built-in data lines, in the order they are read: chart letters and titles, point names,
// then the aspect angles (kAspectAngles).
constexpr std::array<const char*, 4> kChartData = {"R", "E", "RADIX ", "EPOCH "};
// The position in this list is the point index, so the order must match the point constants: "MC "
// is entry 13 and "ASC" entry 16.
constexpr std::array<const char*, kPointCount> kPointNameData = {
    "ET",  "SUN", "MON", "MER", "VEN", "MAR", "JUP", "SAT", "URA", "NEP",
    "PLU", "NOD", "PAF", "MC ", "11 ", "12 ", "ASC", " 2 ", " 3 "};
constexpr std::array<const char*, 4> kPlanetFileData = {"D:PL_RADIX.SEQ", "D:PL_EPOCH.SEQ",
                                                        "D:PL_CURR.SEQ", "D:PL_PREN.SEQ"};

}  // namespace

std::string sign_abbrev(const NameTables& names, int n) {
  // Two blanks keep the width of an abbreviation when the sign is out of range or the table is not
  // yet filled. Sign 5 starts at offset 8 and gives "LE".
  if (n < 1 || n > 12 || names.SignAbbrevs.size() < 24) return "  ";
  return names.SignAbbrevs.substr(static_cast<size_t>(2 * n - 2), 2);
}

void fill_aspect_angles(NameTables& names) {
  std::copy(kAspectAngles.begin(), kAspectAngles.end(), names.AspectAngles.begin());
  names.aspect_count = kAspectAngleCount;
}

void add_negative_aspect_angles(NameTables& names) {
  // Writing starts at entry 9, so without the earlier fill entries 0 to 8 would still be zero
  // while the count says 16.
  std::copy(kNegativeAspectAngles.begin(), kNegativeAspectAngles.end(),
            names.AspectAngles.begin() + kAspectAngleCount);
  names.aspect_count = kSignedAspectAngleCount;
}

// Sets only the first two labels and titles and leaves point name 19 alone. With an option off,
// its angles keep whatever they held.
void fill_name_tables(NameTables& names, const StartupOptions& options) {
  names.SignAbbrevs = kSignAbbrevs;
  names.ChartLabels[0] = kChartData[0];
  names.ChartLabels[1] = kChartData[1];
  names.ChartTitles[0] = kChartData[2];
  names.ChartTitles[1] = kChartData[3];
  for (int i = 0; i < kPointCount; ++i) names.PointNames[i] = kPointNameData[i];
  if (options.aspect_angles) fill_aspect_angles(names);
  if (options.mundane_aspects) names.MundaneAspectAngles = kMundaneAspectAngles;
  for (size_t i = 0; i < kPlanetFileData.size(); ++i) names.PlanetFileNames[i] = kPlanetFileData[i];
}

}  // namespace kiro
