#include "results/hit_list.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/angles.h"
#include "engine/chart_state.h"
#include "engine/units.h"
#include "platform/files.h"

namespace kiro::results {
namespace {

constexpr int kAngleWidth = 4;

std::string right_aligned(const std::string& s, size_t width) {
  return s.size() < width ? std::string(width - s.size(), ' ') + s : s;
}

// The order in which the entries of a full list give way: the larger |value| first, of equals
// the later entry, as a scan from entry 1 finds the farthest when it moves on to every entry at
// least as far. Such a scan never moves to a NaN nor away from one: a NaN in entry 1, where it
// starts, gives way first, a NaN elsewhere last.
enum GiveWayClass { kNanPassedOver, kNumber, kNanAtTheStart };

std::pair<GiveWayClass, double> give_way_rank(const HitList& hits, short k) {
  const double v = std::fabs(hits.at(k).value);
  if (!std::isnan(v)) return {kNumber, v};
  return {k == 1 ? kNanAtTheStart : kNanPassedOver, 0};
}

// The heap's order: entry a gives way after entry b.
auto gives_way_later(const HitList& hits) {
  return [&hits](short a, short b) {
    return std::pair{give_way_rank(hits, a), a} < std::pair{give_way_rank(hits, b), b};
  };
}

void build_give_way_heap(HitList& hits) {
  const auto heap = hits.give_way_heap.begin();
  for (short k = 1; k <= hits.counter; ++k) heap[k - 1] = k;
  hits.heap_size = hits.counter;
  std::make_heap(heap, heap + hits.heap_size, gives_way_later(hits));
}

}  // namespace

AspectHit& HitList::at(int k) {
  check_index(k, kHitCapacity + 1, "hit");
  return hit[static_cast<size_t>(k)];
}

const AspectHit& HitList::at(int k) const {
  check_index(k, kHitCapacity + 1, "hit");
  return hit[static_cast<size_t>(k)];
}

short HitList::count(int slot) const {
  check_index(slot, kCountSlots, "count slot");
  return count_slots[static_cast<size_t>(slot)];
}

void clear_aspect_hits(HitList& hits) {
  hits = HitList{};
}

int first_aspect_within_orb(double diff, double orb, std::span<const double> angles) {
  for (size_t a = 0; a < angles.size(); ++a) {
    // The first match wins even if a later angle is nearer: with angles 60 and 90 and an orb of
    // 20, a difference of 80 gives the 60.
    if (std::fabs(std::fabs(diff) - angles[a]) <= orb) return static_cast<int>(a);
  }
  return -1;
}

double signed_orb_minutes(double diff, double angle, int f) {
  // Fixed 100, moving 9 and angle 90 give 60 when direct, one degree still to go, and −60 when
  // converse.
  return (1 - 2 * f) * SGN(diff) * (std::fabs(diff) - angle) * kMinutesPerDegree;
}

void start_hit_count(HitList& hits) {
  // The entries and count slots keep their old contents.
  hits.counter = 0;
  hits.found = 0;
}

bool record_aspect_hit(HitList& hits, double value, int capacity) {
  ++hits.found;
  short entry = 0;
  if (hits.counter < capacity && hits.counter < kHitCapacity) {
    entry = ++hits.counter;
    hits.heap_size = 0;
    hits.at(entry).value = value;
  } else {
    if (hits.counter == 0) return false;
    if (hits.heap_size != hits.counter) build_give_way_heap(hits);
    const auto heap = hits.give_way_heap.begin();
    entry = heap[0];
    if (std::fabs(value) >= std::fabs(hits.at(entry).value)) return false;
    // The farthest leaves the heap while its entry takes the hit, which then goes back in.
    std::pop_heap(heap, heap + hits.heap_size, gives_way_later(hits));
    hits.at(entry).value = value;
    std::push_heap(heap, heap + hits.heap_size, gives_way_later(hits));
  }
  hits.recorded = entry;
  hits.at(entry).order = entry;
  return true;
}

std::string hit_list_full_note(const HitList& hits, int n) {
  if (hits.found <= n) return {};
  return "LIST FULL: " + std::to_string(hits.found) + " HITS FOUND, " + std::to_string(n) +
         " LISTED";
}

std::string aspect_line_head(const AspectLineText& a, AngleFormat& angle, const NameTables& names) {
  format_angle(angle, a.moving_lon, a.mover, names);
  std::string line = angle.texts.decimal_minutes + " /";
  format_angle(angle, a.fixed_lon, a.fixed, names);
  line += angle.texts.decimal_minutes + "   ";
  line += names.PointNames[a.mover] + "/" + names.PointNames[a.fixed] + "   ";
  // A one-letter chart name is centred in three characters: two blanks, R, /, R, a blank.
  std::string l1 = a.moving_letter, l2 = a.fixed_letter;
  if (l1.size() == 1) {
    l1 = "  " + l1;
    l2 += " ";
  }
  line += l1 + "/" + l2 + "  ";
  line += right_aligned(pc::number_text(a.signed_angle), kAngleWidth) + a.mark + "  ";
  return line;
}

std::string orb_minutes_text(double value) {
  const double v = std::fabs(value);
  double whole = INT(v);
  double hundredths = INT((v - whole) * 100 + 0.5);
  // 12.996 rounds to 100 hundredths, which has to read 13.00.
  if (hundredths == 100) {
    hundredths = 0;
    whole += 1;
  }
  std::string w = std::to_string(saturated<long>(whole));
  // Two characters, right-aligned; an orb of 100 minutes or more keeps all its digits.
  if (w.size() < 2) w = " " + w;
  std::string h = std::to_string(saturated<long>(hundredths));
  if (h.size() < 2) h = "0" + h;
  return (value > 0 ? "-" : " ") + w + "." + h + "'";
}

void format_aspect_line(HitList& hits, const AspectLineText& a, AngleFormat& angle,
                        const NameTables& names, OrbText orb_text) {
  // Valid only after record_aspect_hit has returned true; after false, recorded still names an
  // earlier entry, whose texts would be overwritten.
  AspectHit& h = hits.at(hits.recorded);
  h.line = aspect_line_head(a, angle, names) + orb_text(a.value);
  h.mover = names.PointNames[a.mover];
  h.fixed = names.PointNames[a.fixed];
}

void sort_aspect_hits(HitList& hits, int n) {
  hits.heap_size = 0;
  for (int i = 2; i <= n; ++i) {
    for (int j = 1; j <= i; ++j) {
      AspectHit& hi = hits.at(i);
      AspectHit& hj = hits.at(j);
      if (hi.value < hj.value) {
        std::swap(hi.value, hj.value);
        std::swap(hi.order, hj.order);
      }
    }
  }
}

}  // namespace kiro::results
