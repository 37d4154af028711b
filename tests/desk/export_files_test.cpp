/*
 * Checks how the drawing files on drive D: are written and cleared: the base chart in HAUS0.IPH, a
 * pair of derived charts in two files named by an export code, and the log of those codes in
 * COKE.SEQ. The helpers fill charts with longitudes that tell chart and point apart and build the
 * file text expected for them. What a call writes depends on the desk state it finds:
 * base_exported holds back the base chart, derived_ready admits the pair, and last_code_logged
 * decides whether the code is logged. The last test runs the same steps through main_menu.
 */
#include "desk/export_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "desk/main_menu.h"
#include "engine/angles.h"
#include "platform/failure.h"
#include "tests/desk/desk_fixture.h"

namespace kiro {
namespace {

using desk_testing::DeskFixture;
using desk_testing::ends_program;

// Chart k's longitudes 1 to 18 as 100 k + point + 0.25.
void fill_longitudes(PositionTable& p, int k) {
  // Point 5 of chart 2 gets 205.25, so a wrong chart or point shows in the file. A quarter is
  // exact in binary, which keeps rounding out of the text.
  for (int i = 1; i <= 18; ++i) p.LON(k, i) = 100 * k + i + 0.25;
}

// An export file as written: its label, then the 18 longitudes of chart k.
std::string export_text(const std::string& label, int k) {
  std::string s = label + "\r\n";
  for (int i = 1; i <= 18; ++i) s += " " + std::to_string(100 * k + i) + ".25\r\n";
  return s;
}

std::vector<std::string> iph_files(const std::filesystem::path& drive) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(drive)) {
    std::string n = e.path().filename().string();
    if (pc::wildcard_match("*.IPH", n)) names.push_back(n);
  }
  // A directory is listed in no fixed order, so the names are sorted before they are compared.
  std::sort(names.begin(), names.end());
  return names;
}

// The pair of the tertiary lunar returns: ready once the derived charts are (flag 7), code
// 8 or 9 by the key, labelled by the operational dates.
PairExport tert_pair(const double& key) {
  // The code follows the key: 5 gives 16 / 2 = 8 and 7 gives 18 / 2 = 9. The key is held by
  // reference, so the caller's variable must outlive the pair.
  return {ready_flag(7),
          [&key](const DeskState&) { return static_cast<ExportCode>(CINT((key + 11) / 2)); },
          [](const DeskState&) {
            return std::array<std::string, 2>{"03/04/1951", "07/28/1949"};
          },
          false};
}

TEST(ExportFiles, ResetLeavesTheResetMarkAndNoExportFile) {
  DeskFixture f;
  f.t.drive.write("HAUS0.IPH", "x\r\n");
  f.t.drive.write("HAUS81.IPH", "x\r\n");
  f.t.drive.write("haus9.iph", "x\r\n");
  f.t.drive.write("COKE.SEQ", " 11\r\n 8\r\n");
  f.t.drive.write("RADIX.SEQ", desk_testing::kRadixFile);
  f.state.menu.base_exported = 1;
  f.state.last_code_logged = 8;
  reset_graphic_files(f.machine().files(), f.state);
  EXPECT_TRUE(iph_files(f.t.drive.drive()).empty());
  // The logged 8 is gone: the log starts again with the reset mark alone.
  EXPECT_EQ(f.t.drive.read("COKE.SEQ"), " 11\r\n");
  EXPECT_TRUE(f.t.drive.exists("RADIX.SEQ"));
  EXPECT_EQ(f.state.menu.base_exported, 0);
  EXPECT_EQ(f.state.export_code, kExportResetMark);
  EXPECT_EQ(f.state.last_code_logged, 8) << "the reset does not touch the code logged last";
}

// The reset has to find the read-only file before it deletes its first one, wherever that file
// comes in the order; otherwise some drawings would be lost while the log still named them.
TEST(ExportFiles, AReadOnlyDrawingFileStopsTheResetBeforeAnythingChanges) {
  // Any drawing file the reset would delete, the mark file it writes itself included.
  for (const char* read_only : {"HAUS0.IPH", "HAUS31.IPH", "haus9.iph", "HAUS.IPH"}) {
    DeskFixture f;
    // The files hold their own names, so the check after the failure also notices one that was
    // rewritten.
    for (const char* n : {"HAUS0.IPH", "HAUS31.IPH", "haus9.iph", "HAUS.IPH"})
      f.t.drive.write(n, std::string(n) + "\r\n");
    f.t.drive.write("COKE.SEQ", " 11\r\n 3\r\n");
    std::filesystem::permissions(f.t.drive.drive() / read_only, std::filesystem::perms(0444));
    f.state.menu.base_exported = 1;
    try {
      reset_graphic_files(f.machine().files(), f.state);
      ADD_FAILURE() << read_only << " was deleted";
    } catch (const pc::Failure& e) {
      EXPECT_EQ(e.what(), "cannot write file: D:" + std::string(read_only));
    }
    for (const char* n : {"HAUS0.IPH", "HAUS31.IPH", "haus9.iph", "HAUS.IPH"})
      EXPECT_EQ(f.t.drive.read(n), std::string(n) + "\r\n") << read_only << ": " << n;
    EXPECT_EQ(f.t.drive.read("COKE.SEQ"), " 11\r\n 3\r\n") << read_only;
    EXPECT_EQ(f.state.menu.base_exported, 1) << read_only;
  }
}

TEST(ExportFiles, BaseChartOnlyUntilTheDerivedChartsAreReady) {
  DeskFixture f;
  // Chart 1 as the base chart proves that label and longitudes follow base_chart and are not fixed
  // to chart 0.
  f.state.base_chart = 1;
  f.state.chart.record(1).time = "03h10m00s";
  fill_longitudes(f.state.chart.positions, 1);
  double key = 5;
  write_haus0_file(f.machine().files(), f.state, tert_pair(key));
  EXPECT_EQ(f.t.drive.read("HAUS0.IPH"), export_text("03h10m00s", 1));
  EXPECT_EQ(iph_files(f.t.drive.drive()), std::vector<std::string>{"HAUS0.IPH"});
  EXPECT_FALSE(f.t.drive.exists("COKE.SEQ"));
  EXPECT_EQ(f.state.export_code, kExportNothing);
  EXPECT_EQ(f.state.menu.base_exported, 1);

  // The record says the base chart is exported: the file is left as it is.
  f.t.drive.write("HAUS0.IPH", "kept\r\n");
  // The replaced content shows whether the second call writes: with base_exported at 1 it must
  // not.
  write_haus0_file(f.machine().files(), f.state, tert_pair(key));
  EXPECT_EQ(f.t.drive.read("HAUS0.IPH"), "kept\r\n");
  write_haus0_file(f.machine().files(), f.state, PairExport{});
  EXPECT_EQ(f.state.export_code, kExportNothing) << "a program without a pair exports none";
}

TEST(ExportFiles, PairWrittenEveryTimeAndItsCodeLoggedOnce) {
  DeskFixture f;
  // Marks the base chart as done, which leaves the pair as the one thing to write.
  f.state.menu.base_exported = 1;
  f.state.ephemeris.derived_ready = 7;
  fill_longitudes(f.state.chart.positions, 2);
  fill_longitudes(f.state.chart.positions, 3);
  f.t.drive.write("COKE.SEQ", " 11\r\n");
  double key = 7;  // TERT 2: code 9
  write_haus0_file(f.machine().files(), f.state, tert_pair(key));
  EXPECT_EQ(f.state.export_code, 9);
  // The first file of the pair takes chart 2 and the first label, the second, with a 1 added to
  // its name, chart 3 and the second label.
  EXPECT_EQ(f.t.drive.read("HAUS9.IPH"), export_text("03/04/1951", 2));
  EXPECT_EQ(f.t.drive.read("HAUS91.IPH"), export_text("07/28/1949", 3));
  EXPECT_EQ(f.t.drive.read("COKE.SEQ"), " 11\r\n 9\r\n");

  // A changed longitude tells a fresh file from the old one, while the unchanged code must not be
  // logged again.
  f.state.chart.positions.LON(3, 18) = 1.5;
  write_haus_pair(f.machine().files(), f.state, tert_pair(key));
  EXPECT_EQ(f.t.drive.read("COKE.SEQ"), " 11\r\n 9\r\n") << "the same code is logged once";
  EXPECT_NE(f.t.drive.read("HAUS91.IPH").find(" 1.5\r\n"), std::string::npos) << "rewritten";

  key = 5;
  write_haus_pair(f.machine().files(), f.state, tert_pair(key));
  EXPECT_EQ(f.t.drive.read("COKE.SEQ"), " 11\r\n 9\r\n 8\r\n");
  EXPECT_TRUE(f.t.drive.exists("HAUS8.IPH") && f.t.drive.exists("HAUS81.IPH"));

  // With log_every_export the same code 8 is logged a second time in a row.
  PairExport every = tert_pair(key);
  every.log_every_export = true;
  write_haus_pair(f.machine().files(), f.state, every);
  EXPECT_EQ(f.t.drive.read("COKE.SEQ"), " 11\r\n 9\r\n 8\r\n 8\r\n");

  // A code without a pair of its own writes nothing.
  PairExport bad = tert_pair(key);
  bad.code = [](const DeskState&) { return ExportCode{12}; };
  write_haus_pair(f.machine().files(), f.state, bad);
  EXPECT_EQ(f.state.export_code, kExportNothing);
}

// The first menu writes the pair and logs code 8, the event's reset cuts the log back to 11, and
// the second menu writes the files again. Since last_code_logged is still 8, the code is not
// logged anew.
TEST(ExportFiles, MenuAfterANewEventExportsAgainWithoutLoggingTheSameCode) {
  // The menu shown, a new event entered and confirmed, the menu shown again, then E.
  DeskFixture f("M\n\n\n\n\n\n\nCE");
  f.state.chart.record(0).time = "14h30m00s";
  fill_longitudes(f.state.chart.positions, 0);
  fill_longitudes(f.state.chart.positions, 2);
  fill_longitudes(f.state.chart.positions, 3);
  f.state.ephemeris.derived_ready = 7;
  f.t.drive.write("COKE.SEQ", " 11\r\n");
  double key = 5;
  MenuProgram program;
  program.pair = tert_pair(key);
  program.own_items[7] = true;

  // E at the second menu ends the program by an exception, so the checks below see what both menus
  // left on the drive.
  EXPECT_TRUE(ends_program([&] { main_menu(f.machine(), f.state, program); }));
  EXPECT_EQ(f.t.drive.read("COKE.SEQ"), " 11\r\n")
      << "the code was logged before the reset, in this run";
  EXPECT_EQ(iph_files(f.t.drive.drive()),
            (std::vector<std::string>{"HAUS0.IPH", "HAUS8.IPH", "HAUS81.IPH"}));
  EXPECT_EQ(f.t.drive.read("HAUS0.IPH"), export_text("14h30m00s", 0));
  EXPECT_EQ(f.state.menu.base_exported, 1);
}

}  // namespace
}  // namespace kiro
