// What the main program leaves on drive D: for the programs it starts: the radix and the epoch
// in their chart files, an event, and the hand-over record; and the sample data of a first
// run, so that every program has something to work on at once.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "desk/chart_files.h"
#include "desk/startup.h"
#include "platform/files.h"

namespace kiro::kiro {

// The sample of a first run: a published birth chart (Ulm, 03/14/1879, 11h30m local mean time,
// which is 10h50m UT), an epoch 271 days before it (its Moon near the birth's descendant, its
// descendant on the birth's Moon), and the person's wedding in Bern.
ChartDataRecord sample_radix();
ChartDataRecord sample_epoch();
EventRecord sample_event();

// The seven items of a chart file, one a line, in their order. The texts are written as the
// entry stores them, without outer blanks, which is also how the file reads back.
std::vector<std::string> chart_file_lines(const ChartDataRecord& chart);

// The event left for the menu programs when the drive has none: today at noon at the radix's
// place, with a DELTA T of the present years. `today` is the clock's "MM-DD-YYYY".
EventRecord default_event(const ChartDataRecord& radix, const std::string& today);

// Both charts as the screen shows and edits them, each as its file held it (nothing for a
// missing file), the chart selector, and the hand-over record last found or written.
struct KiroData {
  std::array<ChartDataRecord, 2> charts;
  std::array<std::optional<ChartDataRecord>, 2> stored;
  double selector = kSelectorRadix;
  std::optional<MenuState> record;
};

// The first run: drive D: is made when it does not exist, and a drive without a chart file is
// given the sample radix and epoch, and the sample event and a first hand-over record (the
// MAIN-MENU item 1 on the radix) unless it has them. True when the sample was written.
bool prepare_first_run(const pc::Files& files);

// The charts from their files (a missing file as empty texts), the hand-over record and the
// selector it holds (the radix unless it names the epoch or both).
KiroData load_kiro_data(const pc::Files& files);

// Writes chart k's file when its data differ from the file, as soon as an entry is completed.
// Its planet file and "D:HAUS0.IPH" are deleted first (a read-only one is the failure "cannot
// write file" before anything changes), and the record on the drive stops promising them.
void store_chart(const pc::Files& files, KiroData& data, int k);

// Writes what a program reads at start, before the main program hands over or ends: each chart
// file whose data differ from the file, the event when there is none, and the record with
// `item`, `menu` and `charts` as given and `positions_stored` and `base_exported` as the drive
// allows. Returns the record written.
MenuState store_data(const pc::Files& files, KiroData& data, MenuState record,
                     const std::string& today);

}  // namespace kiro::kiro
