// The program itself, headless: item 7 from the start through the listing, both return charts,
// a printout and the export, the main menu, item 7 again, and item 2, which starts KIRO_1.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "desk/startup.h"
#include "tests/support/test_support.h"

namespace kiro {
namespace {

namespace fs = std::filesystem;
using testing_support::chart_file;
using testing_support::drive_env;
using testing_support::ended_as_expected;
using testing_support::frame_row;
using testing_support::LineEnd;
using testing_support::lines_of;
using testing_support::run_executable;
using testing_support::TempDrive;

// Whether row 1 of a frame starts with the title at column 7.
bool titled(const std::string& frame, const std::string& title) {
  return frame_row(frame, 1).substr(0, title.size() + 6) == "      " + title;
}

TEST(Kiro3Run, ItemSevenThroughTheChartsThenAnotherProgram) {
  TempDrive d;
  d.write("RADIX.SEQ", chart_file(testing_support::kViennaRadix));
  d.write("EPOCH.SEQ", chart_file(testing_support::kLinzEpoch));
  d.write("EVENT.SEQ", chart_file(testing_support::kGrazEvent));
  d.write("MENU_NUR.SEQ", " 5  7  7  0  0\r\n");
  // The program beside a stand-in for KIRO_1, which it starts from its own folder.
  const fs::path bin = d.root() / "bin";
  fs::create_directories(bin);
  fs::copy_file(testing_support::bin_dir() / "kiro_3", bin / "kiro_3");
  { std::ofstream(bin / "kiro_1") << "#!/bin/sh\necho '--- KIRO_1 started'\n"; }
  fs::permissions(bin / "kiro_1", fs::perms::owner_all);

  // TERT 1; positions; print the current chart; the prenatal chart; export and back to the
  // sub-menu; main menu; item 7 again; main menu; item 2.
  const auto r = run_executable(bin / "kiro_3", "1PHPSM7M2", drive_env(d));
  EXPECT_TRUE(ended_as_expected(r, "TERT 1, the prenatal chart, items 7 and 2"));
  EXPECT_NE(r.out.find("--- KIRO_1 started\n"), std::string::npos) << "item 2 starts KIRO_1";

  const auto frames = r.frames();
  const std::string sub_menu = "LUNAR RETURN , Sid.        SUB-MENU";
  const std::string chart = "TERT 1   LUNAR RETURN , Sid.       ";
  const std::string titles[] = {sub_menu,
                                "TERT 1   LUNAR RETURN ,Sid. ",
                                chart + "Current",
                                chart + "Current",
                                chart + "Prenatal",
                                sub_menu,
                                "",
                                sub_menu,
                                "",
                                ""};
  ASSERT_EQ(frames.size(), std::size(titles)) << r.out;
  for (size_t k = 0; k < frames.size(); ++k) {
    EXPECT_EQ(frames[k].substr(0, frames[k].find('\n')),
              "--- frame " + std::to_string(k + 1) + " KIRO_3");
    if (!titles[k].empty()) {
      EXPECT_TRUE(titled(frames[k], titles[k]))
          << "frame " << k + 1 << ": " << frame_row(frames[k], 1);
    }
  }
  for (size_t k : {6u, 8u, 9u}) {
    EXPECT_EQ(frame_row(frames[k], 4),
              "                ║              M A I N - M E N U              ║")
        << k + 1;
  }
  EXPECT_EQ(frame_row(frames[9], 22).substr(frame_row(frames[9], 22).size() - 1), "2")
      << "the digit echoed";
  EXPECT_EQ(frame_row(frames[3], 24), "       PRENATAL ---> P    SUB-MENU ---> S    MENU ---> M")
      << "after H";
  // Item 7 read the positions stored in the first run of the job: the same listing dates.
  EXPECT_EQ(frame_row(frames[7], 8), frame_row(frames[0], 8));

  // The operational dates of the from points label the pair of TERT 1.
  const std::string current_dates = frame_row(frames[2], 21);
  const std::string prenatal_dates = frame_row(frames[4], 21);
  ASSERT_EQ(current_dates.substr(0, 31), "      Operational Date : from  ");
  const auto haus8 = lines_of(d.read("HAUS8.IPH"), LineEnd::kKeepCr);
  const auto haus81 = lines_of(d.read("HAUS81.IPH"), LineEnd::kKeepCr);
  ASSERT_EQ(haus8.size(), 19u);
  ASSERT_EQ(haus81.size(), 19u);
  EXPECT_EQ(haus8[0], current_dates.substr(31, 10) + "\r");
  EXPECT_EQ(haus81[0], prenatal_dates.substr(31, 10) + "\r");
  const auto haus0 = lines_of(d.read("HAUS0.IPH"), LineEnd::kKeepCr);
  ASSERT_EQ(haus0.size(), 19u);
  EXPECT_EQ(haus0[0], "14h30m00s\r");
  EXPECT_NE(haus0[12], " 0\r") << "the radix's Part of Fortune";
  EXPECT_EQ(d.read("COKE.SEQ"), " 8\r\n") << "logged once";
  EXPECT_EQ(lines_of(d.read("PL_RADIX.SEQ")).size(), 10u);
  EXPECT_EQ(d.read("MENU_NUR.SEQ"),
            menu_state_line(
                {.item = 5, .menu = 2, .charts = 7, .positions_stored = 1, .base_exported = 1}) +
                "\r\n");

  // One listing printed: the current chart with its operational dates.
  std::ifstream paper_file(d.printer());
  std::stringstream paper;
  paper << paper_file.rdbuf();
  const auto printed = lines_of(paper.str(), LineEnd::kKeepCr);
  ASSERT_EQ(printed.size(), 24u);
  EXPECT_EQ(printed[0],
            "      TERT 1   LUNAR RETURN , Sid.       Current               Anna Beispiel");
  EXPECT_EQ(printed[20], current_dates);
}

}  // namespace
}  // namespace kiro
