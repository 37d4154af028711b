// The progressed instants: the time of life from the birth to the event, divided by the
// divisor of a key, taken as days after the birth (PRO) and before it (RE), for the four keys
// BIJA, SECOND, TERT I and TERT II.
#pragma once

#include <array>
#include <string>

namespace kiro::progressions {

// Every instant is held and worked on as a Julian day less this offset.
inline constexpr double kJdOffset = 2360000;

struct ProgressionKey {
  const char* label;  // as the screens show it, with its trailing blank
  char key;           // the key that chooses it
  double divisor;     // days of life per progressed day
};

inline constexpr int kKeyCount = 4;
// The first two divisors are the single-precision values the keys always used.
inline constexpr std::array<ProgressionKey, kKeyCount> kProgressionKeys = {{
    {"BIJA ", 'B', 366.2423095703125},
    {"SECOND ", 'S', 365.2421875},
    {"TERT I ", '1', 27.3215824},
    {"TERT II ", '2', 13.3682664},
}};

// The selection u of a key: 1, 3, 5 or 7 for the keys 1 to 4 (entry u is its PRO instant,
// entry u + 1 its RE instant); 0 before the first choice, 9 after the sub-menu was left.
inline constexpr short kNoSelection = 0;
inline constexpr short kSubMenuLeft = 9;
inline short selection_of_key(int n) {
  return static_cast<short>(2 * n - 1);
}
inline const ProgressionKey& key_of_selection(short u) {
  return kProgressionKeys.at(static_cast<size_t>((u - 1) / 2));
}

struct ProgressedInstant {
  double t = 0;            // Julian day less kJdOffset
  double hours = 0;        // UT of the civil date, [0, 24)
  double shown_hours = 0;  // the hours shown: 0 when `hours` round up to 24h
  std::string date;        // "MM/DD/YYYY" shown: the next day's when `hours` round up to 24h
};

// Entries 1 to 8 (index 0 holds nothing): 2n - 1 the PRO and 2n the RE instant of key n.
struct ProgressionTable {
  std::array<ProgressedInstant, 2 * kKeyCount + 1> entry;
  const ProgressedInstant& at(int i) const { return entry.at(static_cast<size_t>(i)); }
};

// The instant t (Julian day less kJdOffset) as its civil date and UT: day = INT(t + 0.5),
// hours = (0.5 - day + t) × 24; with the date and hours that its texts show.
ProgressedInstant progressed_instant(double t);

// The eight entries for a birth and an event (Julian days, UT): q = (event - birth) / divisor
// of each key; PRO = birth + q, RE = birth - q.
ProgressionTable progressed_instants(double birth_jd, double event_jd);

}  // namespace kiro::progressions
