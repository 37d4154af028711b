// The hit list: the result table of every aspect search of the suite, one entry per aspect
// found between a moving point (directed, progressed or transiting) and a point of a chart,
// with its sort value and its ready-made listing line; its clearing, the aspect rule, the
// listing line and the sort.
#pragma once

#include <array>
#include <span>
#include <string>

#include "engine/angle_format.h"
#include "engine/names.h"

namespace kiro::results {

// Hits 1 to 120; index 0 holds nothing. A full list keeps the hits closest to exact.
inline constexpr int kHitCapacity = 120;
inline constexpr int kCountSlots = 3;
// The listing line is 59 characters (one more for an orb of 100 minutes or more), as wide as
// the rule under the aspects caption.
inline constexpr int kAspectLineWidth = 59;

struct AspectHit {
  // The sort key: for the directions and transits the signed orb in minutes of arc, positive
  // while the moving point still has to travel to complete the aspect.
  double value = 0;
  // The display permutation: the k-th hit of a listing is the one at index order(k).
  short order = 0;
  std::string line;
  std::string mover;  // PointNames of the moving point
  std::string fixed;  // PointNames of the chart point
};

struct HitList {
  std::array<AspectHit, kHitCapacity + 1> hit;
  // The number of hits recorded so far.
  short counter = 0;
  // The hits the searches found since the count was started, kept or not: more than the
  // counter once the list is full.
  int found = 0;
  // The entry the latest kept hit went into, where its line is built.
  short recorded = 0;
  // The entries of a full list as a heap, the first to give way on top, so that a new hit
  // costs no scan of every entry; in use while it holds as many entries as the counter, built
  // anew when the list is full again.
  std::array<short, kHitCapacity> give_way_heap{};
  short heap_size = 0;
  // A search stores its final counter in the slot its caller names; the sort, the viewer and
  // the listings take the list length from there.
  std::array<short, kCountSlots> count_slots{};
  // The viewer's leave code (6 after RETURN) and the entries above its window.
  short leave_code = 0;
  short top = 0;

  // Entry k, 0 to 120, checked.
  AspectHit& at(int k);
  const AspectHit& at(int k) const;
  // The line of the k-th hit of the sorted listing, line(order(k)).
  const std::string& listed_line(int k) const { return at(at(k).order).line; }
  short count(int slot) const;
};

// Every entry back to zeros and empty texts; the counter, the leave code and the window start
// to 0.
void clear_aspect_hits(HitList& hits);

// The index of the first angle, in table order, with ||diff| − angle| ≤ orb (degrees); −1 when
// none lies within the orb.
int first_aspect_within_orb(double diff, double orb, std::span<const double> angles);

// The sort value of a directed or transiting hit in direction f (0 direct, 1 converse):
// (1 − 2f) × SGN(diff) × (|diff| − angle) × 60.
double signed_orb_minutes(double diff, double angle, int f);

// A new list of hits starts: the counter and the hits found back to 0.
void start_hit_count(HitList& hits);

// Counts a found hit and records it after those already recorded: counter + 1 and order = its
// number. A full list (`capacity` hits, at most 120: a program with a smaller table holds
// fewer) keeps the hits of the smallest |value|, the closest to exact (the earliest dates where
// the value is a Julian day): a hit closer than the farthest one kept takes that one's entry,
// of equals the one in the later entry giving way first. False, with nothing recorded, when
// the hit is not kept. `recorded` names the entry taken.
bool record_aspect_hit(HitList& hits, double value, int capacity = kHitCapacity);

// "LIST FULL: <found> HITS FOUND, <n> LISTED" when the searches found more hits than the list
// of n holds; empty otherwise.
std::string hit_list_full_note(const HitList& hits, int n);

// What the listing line of a hit shows.
struct AspectLineText {
  double moving_lon = 0;  // degrees
  double fixed_lon = 0;
  int mover = 0;  // point numbers
  int fixed = 0;
  // The chart letters of the moving and the fixed chart ("R", "E", or a program's own).
  std::string moving_letter;
  std::string fixed_letter;
  double signed_angle = 0;  // SGN(diff) × the aspect angle
  std::string mark;         // the direction mark, "(d)" or "(c)" in the directions
  double value = 0;         // the signed orb in minutes
};

// The line up to the orb: both longitudes in the decimal-minute text, the two point names, the
// chart letters, the signed angle and the direction mark (52 characters).
std::string aspect_line_head(const AspectLineText& a, AngleFormat& angle, const NameTables& names);
// The orb at the line's end: "-" for a positive value (a blank otherwise), the minutes in two
// characters (all digits from 100 on), ".", the hundredths and an apostrophe.
std::string orb_minutes_text(double value);
// A program's form of the orb at the line's end, from the hit's value.
using OrbText = std::string (*)(double value);
// The line, mover and fixed of the hit just recorded (entry `recorded`).
void format_aspect_line(HitList& hits, const AspectLineText& a, AngleFormat& angle,
                        const NameTables& names, OrbText orb_text = orb_minutes_text);

// Sorts hits 1 to n ascending by value with the exchange sort whose result on equal values
// the listings show: for i = 2 to n, for j = 1 to i, value(i) < value(j) exchanges value and
// order of i and j. Lines, movers and fixed names stay where they were recorded.
void sort_aspect_hits(HitList& hits, int n);

}  // namespace kiro::results
