/*
 * Sets a selection and a ready value straight into the fixture, lets write_haus_pair act on what
 * progression_pair_export makes of the tables, and reads the drive back. The selection and the
 * ready value together decide the export code, which goes with the two file names and into the log
 * COKE.SEQ.
 */
#include "programs/progressions/progression_export.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/files.h"
#include "tests/progressions/fixture.h"

namespace kiro::progressions {
namespace {

// Charts 2 and 3 with longitudes that tell them apart, and the ready flag given.
void set_pair(ProgressionsFixture& f, short u, double ready) {
  // Point 5 becomes 5.25 in the PRO chart and 105 in the RE chart, so swapped files or shifted
  // lines show at once.
  for (int i = 1; i <= kPointLastCusp; ++i) {
    f.state.chart.positions.LON(kChartEvent, i) = i + 0.25;
    f.state.chart.positions.LON(kChartPrenatal, i) = 100 + i;
  }
  f.tables.u = u;
  f.state.ephemeris.derived_ready = ready;
}

TEST(ProgressionExport, PairOfTheKeyShown) {
  struct Case {
    short u;
    double ready;
    ExportCode code;  // 10: nothing exported
    const char* first;
    const char* second;
  };
  // A ready value of 5 is refused just like 0, so a test for nonzero would not do.
  const Case cases[] = {
      {kBija, 4, 3, "HAUS3.IPH", "HAUS31.IPH"},
      {kSecond, 4, 4, "HAUS4.IPH", "HAUS41.IPH"},
      {kTertOne, 4, 5, "HAUS5.IPH", "HAUS51.IPH"},
      {kTertTwo, 4, 6, "HAUS6.IPH", "HAUS61.IPH"},
      {kNoSelection, 4, 10, nullptr, nullptr},  // no key chosen yet
      {kSubMenuLeft, 4, 10, nullptr, nullptr},  // M in the sub-menu
      {kBija, 0, 10, nullptr, nullptr},         // charts not computed
      {kBija, 5, 10, nullptr, nullptr},         // another program's ready value
  };
  for (const Case& c : cases) {
    ProgressionsFixture f;
    set_pair(f, c.u, c.ready);
    write_haus_pair(f.t.machine.files(), f.state, progression_pair_export(f.tables));
    EXPECT_EQ(f.state.export_code, c.code) << "u " << c.u << " ready " << c.ready;
    if (c.first == nullptr) {
      EXPECT_FALSE(f.t.drive.exists("COKE.SEQ")) << "u " << c.u << " ready " << c.ready;
      for (const char* name : {"HAUS3.IPH", "HAUS4.IPH", "HAUS5.IPH", "HAUS6.IPH", "HAUS7.IPH"}) {
        EXPECT_FALSE(f.t.drive.exists(name)) << name << " for u " << c.u << " ready " << c.ready;
      }
      continue;
    }
    EXPECT_EQ(f.t.drive.read("COKE.SEQ"), pc::number_text(c.code) + "\r\n") << "u " << c.u;
    const std::vector<std::string> pro = lines_of(f.t.drive.read(c.first));
    const std::vector<std::string> re = lines_of(f.t.drive.read(c.second));
    ASSERT_EQ(pro.size(), 19u) << c.first;
    ASSERT_EQ(re.size(), 19u) << c.second;
    EXPECT_EQ(pro[0], f.tables.table.at(c.u).date) << c.first;
    // The table keeps the RE instant right after the PRO instant of the same key, hence u + 1.
    EXPECT_EQ(re[0], f.tables.table.at(c.u + 1).date) << c.second;
    for (int i = 1; i <= kPointLastCusp; ++i) {
      EXPECT_EQ(pc::number_value(pro[i]), i + 0.25) << c.first << " point " << i;
      EXPECT_EQ(pc::number_value(re[i]), 100 + i) << c.second << " point " << i;
    }
  }
}

// The log gets a code when it differs from the one this run logged last; the files are
// rewritten every time.
TEST(ProgressionExport, CodeLoggedWhenItChanges) {
  ProgressionsFixture f;
  // The codes are 3, 3, 5, 3: the second 3 is not logged, but the last one is, since 5 came
  // between.
  const short keys[] = {kBija, kBija, kTertOne, kBija};
  for (short u : keys) {
    set_pair(f, u, 4);
    write_haus_pair(f.t.machine.files(), f.state, progression_pair_export(f.tables));
  }
  EXPECT_EQ(f.t.drive.read("COKE.SEQ"), " 3\r\n 5\r\n 3\r\n");
  EXPECT_EQ(f.state.last_code_logged, 3);
}

}  // namespace
}  // namespace kiro::progressions
