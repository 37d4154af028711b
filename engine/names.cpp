#include "engine/names.h"

#include <algorithm>

namespace kiro {

std::string sign_abbrev(const NameTables& names, int n) {
  if (n < 1 || n > 12 || names.SignAbbrevs.size() < 24) return "  ";
  return names.SignAbbrevs.substr(static_cast<size_t>(2 * n - 2), 2);
}

void fill_aspect_angles(NameTables& names) {
  std::copy(kAspectAngles.begin(), kAspectAngles.end(), names.AspectAngles.begin());
  names.aspect_count = kAspectAngleCount;
}

void add_negative_aspect_angles(NameTables& names) {
  std::copy(kNegativeAspectAngles.begin(), kNegativeAspectAngles.end(),
            names.AspectAngles.begin() + kAspectAngleCount);
  names.aspect_count = kSignedAspectAngleCount;
}

}  // namespace kiro
