// The files the main program leaves on drive D:: the first run's sample, the charts and the
// hand-over record written before a program starts, and the planet files and base-chart export
// that may stay for it.
#include "programs/kiro/data.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/failure.h"
#include "tests/kiro/fixture.h"
#include "tests/support/test_support.h"

namespace kiro::kiro {
namespace {

using testing_support::TempDrive;

using namespace kiro_testing;

// Written with dashes, month first. It only becomes visible in a test where store_data has to
// create EVENT.SEQ, and there it comes out with slashes, as 12/27/2026.
const char* kToday = "12-27-2026";

struct Drive {
  // Must stay declared before files: members are initialised in order, and files takes its two
  // folders from d.
  TempDrive d;
  pc::Files files{d.drive(), d.cwd()};
};

TEST(FirstRun, OnlyADriveWithoutChartFiles) {
  Drive t;
  // One chart file is enough to rule out a first run. The text "Mine" would reveal an overwrite,
  // and the absent EPOCH.SEQ shows that the gap is not filled from the sample either.
  t.d.write("RADIX.SEQ", "Mine\r\n");
  EXPECT_FALSE(prepare_first_run(t.files));
  EXPECT_EQ(t.d.read("RADIX.SEQ"), "Mine\r\n");
  EXPECT_FALSE(t.d.exists("EPOCH.SEQ")) << "a drive with a chart file is no first run";
}

TEST(FirstRun, AnEmptyDriveFolderGetsTheSampleButKeepsAnEventAndARecord) {
  Drive t;
  // Neither the event nor the record counts as a chart file, so the run is still a first one, and
  // both must survive it byte for byte.
  t.d.write("EVENT.SEQ", "Mine\r\n");
  t.d.write("MENU_NUR.SEQ", " 3  2  8  1  1\r\n");
  EXPECT_TRUE(prepare_first_run(t.files));
  EXPECT_EQ(t.d.read("RADIX.SEQ"), kSampleRadix);
  EXPECT_EQ(t.d.read("EVENT.SEQ"), "Mine\r\n");
  EXPECT_EQ(t.d.read("MENU_NUR.SEQ"), " 3  2  8  1  1\r\n");
}

TEST(LoadData, ChartsAndTheSelectorOfTheRecord) {
  struct Case {
    const char* record;  // "" for none
    double selector;
  };
  // The selector is the record's third number: 7 the radix, 8 the epoch, 9 both. With no record,
  // or with 0 in that place as in the last row, it falls back to 7.
  const Case cases[] = {{"", 7},
                        {" 5  1  7  0  0\r\n", 7},
                        {" 3  0  8  0  0\r\n", 8},
                        {" 1  0  9  1  0\r\n", 9},
                        {" 5  1  0  0  0\r\n", 7}};
  for (const Case& c : cases) {
    Drive t;
    t.d.write("RADIX.SEQ", kSampleRadix);
    if (*c.record) t.d.write("MENU_NUR.SEQ", c.record);
    KiroData data = load_kiro_data(t.files);
    EXPECT_EQ(data.selector, c.selector) << c.record;
    EXPECT_EQ(data.charts[0].date, "03/14/1879");
    EXPECT_EQ(data.charts[1].name, "") << "a missing chart file reads as empty texts";
    EXPECT_FALSE(data.stored[1]);
    EXPECT_EQ(data.record.has_value(), *c.record != '\0');
  }
}

// A drive as a program left it: both charts, their planet files, the base-chart export, and
// the record the radix was exported under.
struct StoreFixture : Drive {
  // The data is loaded last, so its charts match the files just written. A test makes a chart
  // "changed" by editing data afterwards, without touching the chart file.
  StoreFixture() {
    d.write("RADIX.SEQ", kSampleRadix);
    d.write("EPOCH.SEQ", kSampleEpoch);
    d.write("EVENT.SEQ", kSampleEvent);
    d.write("MENU_NUR.SEQ", " 5  2  7  1  1\r\n");
    for (const char* f : {"PL_RADIX.SEQ", "PL_EPOCH.SEQ", "HAUS0.IPH"}) d.write(f, "x\r\n");
    data = load_kiro_data(files);
  }
  // Leaves positions_stored and base_exported unset in the record handed in; store_data works them
  // out and returns them.
  MenuState store(double charts) {
    MenuState r;
    r.item = 5;
    r.menu = 1;
    r.charts = charts;
    return store_data(files, data, r, kToday);
  }
  KiroData data;
};

TEST(StoreData, StoredPositionsAndExportOnlyForTheCurrentData) {
  struct Case {
    const char* what;
    int changed_chart;    // -1 none
    const char* removed;  // a file missing before the store, "" none
    double charts;
    double positions_stored, base_exported;
    bool radix_planets, epoch_planets, base_export;  // left on the drive
  };
  // Positions count as stored only if each selected chart still has its planet file: with 9 and
  // PL_EPOCH.SEQ missing the result is 0, with 7 the epoch's file does not matter. The export
  // belongs to the base chart, the radix for 7 and 9 and the epoch for 8. Going from the record's
  // 7 to 8 therefore drops HAUS0.IPH but keeps both planet files, while 7 to 9 keeps all three. A
  // change to either chart drops the export.
  const Case cases[] = {
      {"nothing changed", -1, "", 7, 1, 1, true, true, true},
      {"radix changed", 0, "", 7, 0, 0, false, true, false},
      {"epoch changed, radix selected", 1, "", 7, 1, 0, true, false, false},
      {"epoch selected now", -1, "", 8, 1, 0, true, true, false},
      {"epoch selected, its planets missing", -1, "PL_EPOCH.SEQ", 8, 0, 0, true, false, false},
      {"both, the radix still the base chart", -1, "", 9, 1, 1, true, true, true},
      {"both, the epoch's planets missing", -1, "PL_EPOCH.SEQ", 9, 0, 1, true, false, true},
      {"export reset by a new event", -1, "HAUS0.IPH", 7, 1, 0, true, true, false},
  };
  for (const Case& c : cases) {
    StoreFixture t;
    if (*c.removed) std::filesystem::remove(t.d.drive() / c.removed);
    if (c.changed_chart >= 0)
      t.data.charts[static_cast<size_t>(c.changed_chart)].time = "12h00m00s";
    const MenuState r = t.store(c.charts);
    EXPECT_EQ(r.positions_stored, c.positions_stored) << c.what;
    EXPECT_EQ(r.base_exported, c.base_exported) << c.what;
    EXPECT_EQ(t.d.exists("PL_RADIX.SEQ"), c.radix_planets) << c.what;
    EXPECT_EQ(t.d.exists("PL_EPOCH.SEQ"), c.epoch_planets) << c.what;
    EXPECT_EQ(t.d.exists("HAUS0.IPH"), c.base_export) << c.what;
    // The record on the drive must agree with the returned one, since the next program sees only
    // the file.
    const MenuState back = read_menu_state(t.files);
    EXPECT_EQ(back.charts, c.charts) << c.what;
    EXPECT_EQ(back.positions_stored, c.positions_stored) << c.what;
    EXPECT_EQ(back.base_exported, c.base_exported) << c.what;
  }
}

TEST(StoreData, ChangedChartWrittenInItsFileForm) {
  StoreFixture t;
  t.data.charts[1].date = "06/17/1878";
  t.store(8);
  EXPECT_EQ(t.d.read("RADIX.SEQ"), kSampleRadix);
  EXPECT_EQ(t.d.read("EPOCH.SEQ"),
            "Albert Einstein\r\nUlm\r\n06/17/1878\r\n02h44m00s\r\n-10.0000\r\n48.2400\r\n-5\r\n");
  // The first store deleted PL_EPOCH.SEQ along with the old epoch, so the same selector now gives
  // 0.
  EXPECT_EQ(t.store(8).positions_stored, 0) << "the epoch's planets are not there yet";
  t.d.write("PL_EPOCH.SEQ", "x\r\n");
  // This also shows that the first store took over the new date as the stored one; an epoch still
  // seen as changed would lose its planet file again here.
  EXPECT_EQ(t.store(8).positions_stored, 1) << "once written, they belong to the stored epoch";
}

TEST(StoreData, NoRecordOnTheDriveMeansNoExportToTrust) {
  StoreFixture t;
  // Only the loaded record is dropped; HAUS0.IPH is still there, but nothing says which chart it
  // was made from, so it is deleted.
  t.data.record.reset();
  EXPECT_EQ(t.store(7).base_exported, 0);
  EXPECT_FALSE(t.d.exists("HAUS0.IPH"));
}

TEST(StoreData, AMissingChartFileIsWrittenFromTheScreen) {
  StoreFixture t;
  std::filesystem::remove(t.d.drive() / "EPOCH.SEQ");
  // Loading again after the removal leaves the epoch empty and marked as not stored. It is then
  // written although nobody edited it, and its planet file goes as for a changed chart.
  t.data = load_kiro_data(t.files);
  t.store(7);
  EXPECT_EQ(t.d.read("EPOCH.SEQ"), "\r\n\r\n\r\n\r\n\r\n\r\n\r\n") << "seven empty items";
  EXPECT_FALSE(t.d.exists("PL_EPOCH.SEQ"));
}

TEST(StoreChart, TheOldChartsFilesGoBeforeTheNewChartIsWritten) {
  // A chart file that cannot be written stops the store after the planets and the export went:
  // the old chart stays, and nothing on the drive claims files of it that are gone.
  StoreFixture t;
  std::filesystem::permissions(t.d.drive() / "RADIX.SEQ", std::filesystem::perms(0444));
  t.data.charts[0].time = "12h00m00s";
  EXPECT_THROW(store_chart(t.files, t.data, 0), pc::Failure);
  EXPECT_EQ(t.d.read("RADIX.SEQ"), kSampleRadix);
  EXPECT_FALSE(t.d.exists("PL_RADIX.SEQ"));
  EXPECT_FALSE(t.d.exists("HAUS0.IPH"));
  EXPECT_TRUE(t.d.exists("PL_EPOCH.SEQ"));
  // The record was rewritten before the chart file failed: item 5, menu 2 and charts 7 are carried
  // over from the loaded record, and the two stored flags are back at their defaults.
  EXPECT_EQ(t.d.read("MENU_NUR.SEQ"),
            menu_state_line({.item = 5, .menu = 2, .charts = 7}) + "\r\n");

  // The epoch's change leaves the radix's planets promised.
  StoreFixture epoch;
  epoch.data.charts[1].time = "12h00m00s";
  store_chart(epoch.files, epoch.data, 1);
  EXPECT_EQ(read_menu_state(epoch.files).positions_stored, 1);
  EXPECT_EQ(read_menu_state(epoch.files).base_exported, 0);
  EXPECT_FALSE(epoch.d.exists("PL_EPOCH.SEQ"));
  // An unchanged chart writes nothing.
  epoch.d.write("HAUS0.IPH", "x\r\n");
  // The first call made the new time the stored one, so this call finds no difference and the
  // export put back by hand survives.
  store_chart(epoch.files, epoch.data, 1);
  EXPECT_TRUE(epoch.d.exists("HAUS0.IPH"));
}

TEST(StoreChart, ARecordThatCannotBeWrittenStopsTheStoreBeforeAnyDeletion) {
  StoreFixture t;
  const std::string record = t.d.read("MENU_NUR.SEQ");
  // With the record locked, the planets, the export and the chart must all stay. Together with the
  // test before, this fixes the order: record first, then the deletions, then the chart file.
  std::filesystem::permissions(t.d.drive() / "MENU_NUR.SEQ", std::filesystem::perms(0444));
  t.data.charts[0].time = "12h00m00s";
  EXPECT_THROW(store_chart(t.files, t.data, 0), pc::Failure);
  EXPECT_EQ(t.d.read("RADIX.SEQ"), kSampleRadix);
  EXPECT_TRUE(t.d.exists("PL_RADIX.SEQ"));
  EXPECT_TRUE(t.d.exists("HAUS0.IPH"));
  EXPECT_EQ(t.d.read("MENU_NUR.SEQ"), record);
}

TEST(StoreData, AnEventOnlyWhenThereIsNone) {
  StoreFixture t;
  t.store(7);
  EXPECT_EQ(t.d.read("EVENT.SEQ"), kSampleEvent) << "the menu programs' event stays";
  std::filesystem::remove(t.d.drive() / "EVENT.SEQ");
  t.store(7);
  // Place, longitude and latitude are the sample radix's, and the date comes from kToday; the last
  // item is 69, not the radix's -5.
  EXPECT_EQ(t.d.read("EVENT.SEQ"),
            "TODAY\r\nUlm\r\n12/27/2026\r\n12h00m00s\r\n-10.0000\r\n48.2400\r\n69\r\n")
      << "today at noon at the radix's place";
}

}  // namespace
}  // namespace kiro::kiro
