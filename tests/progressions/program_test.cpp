#include "programs/progressions/program.h"

#include <gtest/gtest.h>

#include <string>

#include "desk/event_entry.h"
#include "platform/failure.h"
#include "tests/support/test_support.h"

namespace kiro::progressions {
namespace {

// A refused date is shown again in yellow on magenta before it is keyed anew, then the
// colours are 7 on 0 again.
TEST(ProgressionsProgram, RefusedDateShownInYellowOnMagenta) {
  ProgressionsState tables;
  const MenuProgram program = menu_program(tables);
  testing_support::TestMachine t("13011990\n");
  const DigitField field{11, 24, false, "03/10/2010"};
  EXPECT_THROW(enter_date_time_digits(t.machine, field, program.event_entry.digits), pc::Failure)
      << "the keys end while the field waits again";
  const pc::Screen& s = t.machine.screen();
  EXPECT_EQ(s.text_at(11, 24, 10), "13/01/1990");
  for (int col = 24; col < 34; ++col) EXPECT_EQ(s.cell(11, col).attr, pc::make_attr(14, 5)) << col;
  EXPECT_EQ(s.fg(), 7);
  EXPECT_EQ(s.bg(), 0);
}

// GRAPHIC: the prompt for the drawing program at row 10, column 18, then the end.
TEST(ProgressionsProgram, GraphicPromptEndsTheProgram) {
  testing_support::TempDrive drive;
  drive.write("RADIX.SEQ", testing_support::chart_file(testing_support::kParisRadix));
  drive.write("EVENT.SEQ", testing_support::chart_file(testing_support::kParisEvent));
  drive.write("MENU_NUR.SEQ", " 1 4 7 0 0\r\n");
  const testing_support::RunResult r = testing_support::run_executable(
      testing_support::bin_dir() / "kiro_4", "m8g", testing_support::drive_env(drive), drive.cwd());
  ASSERT_TRUE(testing_support::ended_as_expected(r, "GRAPHIC"));
  const std::string last = r.frames().back();
  EXPECT_EQ(testing_support::frame_row(last, 10),
            std::string(17, ' ') + " PLEASE INPUT << ZEPHON >>")
      << "column 18; the frame drops the trailing blank";
  EXPECT_FALSE(drive.exists("HAUS3.IPH"));
  EXPECT_EQ(drive.read("MENU_NUR.SEQ"), " 1 4 7 0 0\r\n") << "G writes no hand-over record";
}

}  // namespace
}  // namespace kiro::progressions
