/*
 * Cuts two characters from the packed sign string, or returns two blanks when n or the string's
 * length does not fit.
 */
#include "engine/names.h"

namespace kiro {

std::string sign_abbrev(const NameTables& names, int n) {
  if (n < 1 || n > 12 || names.SignAbbrevs.size() < 24) return "  ";
  return names.SignAbbrevs.substr(static_cast<size_t>(2 * n - 2), 2);
}

}  // namespace kiro
