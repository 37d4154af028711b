// KIRO_8's main loop from its start: no events, the last event's menu, the print mode, and a
// new combination that works the events again.
#include "programs/solar_return/program.h"

#include <gtest/gtest.h>

#include "platform/failure.h"
#include "tests/solar_return/solar_fixture.h"

namespace kiro::solar_return {
namespace {

using testing_support::frame_row;

struct EntryRun {
  explicit EntryRun(const std::string& keys, const std::string& selector = "7") : t(keys) {
    t.drive.write("RADIX.SEQ", testing_support::chart_file(testing_support::kViennaRadix));
    t.drive.write("MENU_NUR.SEQ", " 5  7  " + selector + "  0  0\r\n");
    EXPECT_THROW(entry(t.machine), pc::ProgramEnd);
    EXPECT_TRUE(t.backend.keys_exhausted());
  }

  // The frames that show the result menu, with row 3 (the heading) of each.
  std::vector<std::string> menu_headings() const {
    std::vector<std::string> headings;
    for (const std::string& f : t.backend.frames()) {
      if (f.find("END of program") != std::string::npos) headings.push_back(frame_row(f, 3));
    }
    return headings;
  }

  std::vector<std::string> frames_with(const std::string& text) const {
    return testing_support::frames_with(t.backend.frames(), text);
  }

  testing_support::TestMachine t;
};

const std::string kEvent1 = "06151990\nWedding\n";
const std::string kEvent2 = "06151991\nMove\n";

TEST(SolarReturnMainLoop, NoEventsThenMoreEvents) {
  // No event: the menu of event 0 with an empty heading; M opens the entry, which takes one;
  // X at that last event ends the loop and shows its menu again.
  EntryRun run(
      "1\ne"
      "a"
      "m" +
      kEvent1 +
      "e"
      "x"
      "e");
  // A left event 0's menu only to show it again (the same frame).
  const auto headings = run.menu_headings();
  ASSERT_EQ(headings.size(), 2u);
  EXPECT_EQ(headings[0], "") << "empty heading texts";
  EXPECT_EQ(headings[1], "                 1.EVENT [ 06/15/1990] : Wedding");
  EXPECT_NE(run.frames_with("END of program")[0].find("ASPECTS SOLAR"), std::string::npos);
  EXPECT_EQ(run.t.drive.read("EVENTS.IZT").substr(0, 8), " 2448058")
      << "written at the end of the entry";
}

TEST(SolarReturnMainLoop, PrintModeWorksEveryEventThenTheLastMenuStays) {
  // Event 1: A, orb, printer; then event 2 is searched and printed without a menu; its menu
  // stays whatever key leaves it (X, A, C) until E.
  EntryRun run("1\n" + kEvent1 + "c" + kEvent2 + "e" + "a30\np" + "xac" + "e");
  // The keys that leave event 2's menu show the same menu again (no new frame).
  const auto headings = run.menu_headings();
  ASSERT_EQ(headings.size(), 2u);
  EXPECT_EQ(headings[0], "                 1.EVENT [ 06/15/1990] : Wedding");
  EXPECT_EQ(headings[1], "                 2.EVENT [ 06/15/1991] : Move");
  const std::string last = run.t.backend.frames().back();
  EXPECT_EQ(last.find("HARDCOPY of DIRECTIONS"), std::string::npos) << "not offered in print mode";
  EXPECT_NE(last.find("Repeat OUTPUT"), std::string::npos);
  EXPECT_NE(last.find("More EVENTS"), std::string::npos);
  // Two listings, one per event.
  std::vector<std::string> titles;
  const std::string paper = testing_support::read_file(run.t.drive.printer());
  for (size_t at = 0; (at = paper.find("SOLAR DIRECTIONS", at)) != std::string::npos; ++at) {
    titles.push_back(paper.substr(paper.rfind('\n', at) + 1, 20));
  }
  EXPECT_EQ(titles, (std::vector<std::string>{"     1.EVENT : Weddi", "     2.EVENT : Move "}));
}

TEST(SolarReturnMainLoop, NewCombinationWorksTheEventsAgain) {
  // Both events searched on the screen; C at event 2 (where M would follow) asks the
  // combination and starts from event 1 again, which is not searched again: its R shows no
  // list, since the hit list holds event 2's search.
  EntryRun run("1\n" + kEvent1 + "c" + kEvent2 + "e" + "a30\ns\n" + "x" + "a\n" + "c2\n" + "r\n" +
               "e");
  const auto headings = run.menu_headings();
  ASSERT_EQ(headings.size(), 6u) << "before and after each list";
  EXPECT_EQ(headings[1], headings[0]) << "event 1 searched";
  EXPECT_EQ(headings[3], "                 2.EVENT [ 06/15/1991] : Move");
  EXPECT_EQ(headings[4], headings[0]) << "event 1 worked again";
  EXPECT_EQ(headings[5], headings[0]);
  const auto lists = run.frames_with("SOLAR '    RADIX");
  ASSERT_EQ(lists.size(), 3u);
  EXPECT_NE(frame_row(lists[0], 9), "") << "event 1's hits";
  EXPECT_NE(frame_row(lists[1], 9), "") << "event 2's hits";
  EXPECT_EQ(frame_row(lists[2], 9), "") << "event 1 again: the list is event 2's";
  EXPECT_NE(run.t.backend.frames().back().find("Repeat OUTPUT"), std::string::npos)
      << "event 1 stays searched";
}

}  // namespace
}  // namespace kiro::solar_return
