// KIRO_7M from its start on a scripted keyboard: the flows of the main loop in both modes, to
// the screen and to the printer, with more events, the next event, a new birth time and a new
// combination.
#include "programs/dual_test/program.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "desk/startup.h"
#include "platform/failure.h"
#include "tests/dual_test/dual_test_fixture.h"

namespace kiro::dual_test {
namespace {

using testing_support::frame_row;

std::string event(const std::string& mmdd, const std::string& year, const std::string& kind,
                  char answer) {
  // The month and day run straight into the year, and only the year and the kind end with RETURN.
  // event("0612", "2005", "Wedding", 'E') types "06122005", RETURN, "Wedding", RETURN, "E". The
  // answer is a single key: C goes on to another event, E ends the input.
  return mmdd + year + "\n" + kind + "\n" + answer;
}

// A run of the program's entry on a drive with the radix and the epoch and a hand-over record
// for `item` and `selector`, to its end (E) or the start of another program.
struct ProgramRun {
  testing_support::TestMachine t;
  // Name of the program that was started, empty if the run did not leave by a ProgramStart.
  std::string started;
  bool ended = false;

  // The drive must be filled before go(), because the run starts inside the constructor and takes
  // its mode and charts from the hand-over record. A test therefore finds the run finished as soon
  // as the object exists.
  ProgramRun(short item, double selector, const std::string& keys, double stored = 0)
      : t(keys, "KIRO_7M") {
    t.drive.write("RADIX.SEQ", kRadixFile);
    t.drive.write("EPOCH.SEQ", kEpochFile);
    t.drive.write(
        "MENU_NUR.SEQ",
        menu_state_line({.item = item, .menu = 1, .charts = selector, .positions_stored = stored}) +
            "\r\n");
    go();
  }
  void go() {
    // The entry leaves by an exception in both expected cases, and each one sets its own member.
    // Any other exception passes out of the constructor and fails the test; a plain return leaves
    // `started` empty and `ended` false.
    try {
      entry(t.machine);
    } catch (const pc::ProgramStart& start) {
      started = start.program;
    } catch (const pc::ProgramEnd&) {
      ended = true;
    }
  }
  const std::vector<std::string>& frames() const { return t.backend.frames(); }
  // The frames that hold `text`, in order.
  std::vector<std::string> frames_with(const std::string& text) const {
    return testing_support::frames_with(frames(), text);
  }
  std::vector<std::string> printed() const { return lines_of(read_file(t.drive.printer())); }
};

TEST(Kiro7mRun, DualTestOfTheEpochAlone) {
  // After the event, 30 is the orb in minutes, s picks the screen, RETURN leaves the list and e
  // ends the program from the result menu.
  ProgramRun r(kModeDualTest, 8,
               event("0612", "2005", "Wedding", 'E') +
                   "30\n"
                   "s"
                   "\r"
                   "e");
  ASSERT_TRUE(r.ended);
  // Leftover keys would mean that the run skipped a question or ended too early.
  EXPECT_TRUE(r.t.backend.keys_exhausted());
  const std::vector<std::string> lists = r.frames_with("D U A L - T E S T");
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_NE(frame_row(lists[0], 4).find("EPOCH : 06/12/1984"), std::string::npos);
  EXPECT_NE(frame_row(lists[0], 5).find("EPOCH RAMC :"), std::string::npos);
  EXPECT_NE(frame_row(lists[0], 5).find("UT : 04h10m00s"), std::string::npos);
  // The loop below stops at the first empty row, so without this check an empty list would pass it
  // untested.
  ASSERT_NE(frame_row(lists[0], 9), "");
  for (int row = 9; row <= 23 && !frame_row(lists[0], row).empty(); ++row) {
    EXPECT_NE(frame_row(lists[0], row).find("  E/E  "), std::string::npos)
        << frame_row(lists[0], row);
  }
  EXPECT_FALSE(r.frames_with("More EVENTS").empty());
  // With the epoch alone, only the epoch's positions are computed and stored.
  EXPECT_TRUE(r.t.drive.exists("PL_EPOCH.SEQ"));
  EXPECT_FALSE(r.t.drive.exists("PL_RADIX.SEQ"));
}

TEST(Kiro7mRun, ThePrinterTakesEveryEventThenTheMenuOfTheLast) {
  // Two events are answered with C and the third with E. The printer then takes the three of them
  // in one go, with no menu between them, so a single e is enough to end the run.
  ProgramRun r(kModeDualTest, 7,
               event("0612", "2005", "Wedding", 'C') + event("0301", "2010", "Move", 'C') +
                   event("1124", "2015", "Journey", 'E') +
                   "20\n"
                   "p"
                   "e");
  ASSERT_TRUE(r.ended);
  EXPECT_TRUE(r.frames_with("SCROLL SCREEN").empty()) << "no list on the screen";
  const std::vector<std::string> menus = r.frames_with("HARDCOPY of listing");
  ASSERT_EQ(menus.size(), 1u);
  EXPECT_NE(frame_row(menus[0], 4).find(" 3. EVENT [ 11/24/2015 ]   Journey"), std::string::npos);
  EXPECT_NE(menus[0].find("More EVENTS"), std::string::npos);
  const std::vector<std::string> p = r.printed();
  std::vector<std::string> titles;
  for (const std::string& line : p) {
    // Cut to 25 characters: 14 for the number and "EVENT :" with their indent, then 11 of the kind
    // with its padding. The rest of the title line is the same for each event.
    if (line.find("D U A L - T E S T") != std::string::npos) titles.push_back(line.substr(0, 25));
  }
  EXPECT_EQ(titles,
            (std::vector<std::string>{"     1.EVENT :Wedding    ", "     2.EVENT :Move       ",
                                      "     3.EVENT :Journey    "}));
}

TEST(Kiro7mRun, NextEventThenTheLastMenuWithItsListCleared) {
  // The first x moves from event 1 to event 2 and lists it. The second x finds no further event,
  // so it clears the list and shows the menu again; r then draws event 2 with its header but
  // without hits, which makes the third list.
  ProgramRun r(kModeDualTest, 7,
               event("0612", "2005", "Wedding", 'C') + event("0301", "2010", "Move", 'E') +
                   "20\n"
                   "s"
                   "\r"
                   "x"
                   "\r"
                   "x"
                   "r"
                   "\r"
                   "e");
  ASSERT_TRUE(r.ended);
  const std::vector<std::string> lists = r.frames_with("D U A L - T E S T");
  ASSERT_EQ(lists.size(), 3u);
  EXPECT_EQ(frame_row(lists[0], 2).substr(0, 21), "     1.EVENT :Wedding");
  EXPECT_EQ(frame_row(lists[1], 2).substr(0, 18), "     2.EVENT :Move");
  EXPECT_NE(frame_row(lists[1], 9), "");
  EXPECT_EQ(frame_row(lists[2], 2).substr(0, 18), "     2.EVENT :Move")
      << "R repeats the last event";
  EXPECT_EQ(frame_row(lists[2], 9), "") << "X after the last event cleared its list";
}

TEST(Kiro7mRun, NoEventAtFirstThenMoreEvents) {
  // The first E declines any event, yet the orb and the output are still asked and the menu
  // appears. After m and the new event the next key is already the RETURN that leaves the list:
  // orb and output are kept from the first time.
  ProgramRun r(kModeDualTest, 7,
               "E"
               "20\n"
               "s"
               "m" +
                   event("0612", "2005", "Wedding", 'E') +
                   "\r"
                   "e");
  ASSERT_TRUE(r.ended);
  const std::vector<std::string> menus = r.frames_with("More EVENTS");
  // One menu comes before the event is entered and one after its list.
  ASSERT_EQ(menus.size(), 2u);
  EXPECT_NE(frame_row(menus[1], 4).find(" 1. EVENT [ 06/12/2005 ]   Wedding"), std::string::npos);
  const std::vector<std::string> lists = r.frames_with("D U A L - T E S T");
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_EQ(frame_row(lists[0], 2).substr(0, 21), "     1.EVENT :Wedding");
}

TEST(Kiro7mRun, CorrectionWithANewTimeAndNewCombinations) {
  // Combination 3 runs first. t then takes the time as 1431 and 00, that is 14h31m00s; the first c
  // is left again with 4, and the second c runs combination 1. Only three of these steps produce a
  // list.
  ProgramRun r(kModeCorrection, 7,
               "3\n" + event("0612", "2005", "Wedding", 'E') +
                   "30\n"
                   "s"
                   "\r"
                   "t"
                   "1431"
                   "00\n"
                   "\r"
                   "c"
                   "4\n"
                   "c"
                   "1\n"
                   "\r"
                   "e");
  ASSERT_TRUE(r.ended);
  EXPECT_TRUE(r.t.backend.keys_exhausted());
  const std::vector<std::string> lists = r.frames_with("C O R R E C T I O N");
  ASSERT_EQ(lists.size(), 3u) << "the first run, the run at the new time, the run of combination 1";
  EXPECT_NE(frame_row(lists[0], 5).find("UT : 14h30m00s"), std::string::npos);
  EXPECT_NE(frame_row(lists[1], 5).find("UT : 14h31m00s"), std::string::npos);
  // The first 30 columns hold the RAMC and stop short of the UT, so the comparison can't pass
  // merely because the time text changed.
  EXPECT_NE(frame_row(lists[0], 5).substr(0, 30), frame_row(lists[1], 5).substr(0, 30))
      << "the new RAMC";
  EXPECT_NE(frame_row(lists[1], 9), frame_row(lists[0], 9));
  for (int row = 9; row <= 23 && !frame_row(lists[2], row).empty(); ++row) {
    const std::string line = frame_row(lists[2], row);
    // The fixed point stands behind the slash of the aspect. The search starts at column 28, so a
    // slash further left in the line isn't taken by mistake. Combination 1 may show only house
    // cusps here.
    const std::string fixed = line.substr(line.find('/', 28) + 1, 3);
    EXPECT_TRUE(fixed == "MC " || fixed == "11 " || fixed == "12 " || fixed == "ASC" ||
                fixed == " 2 " || fixed == " 3 ")
        << line;
  }
  // EXIT in the new combination: the menu of the event again, nothing run.
  const std::vector<std::string>& all = r.frames();
  // The first frame with the answer 4 is the one where EXIT was typed; the frame right after it
  // must already be the menu.
  const auto exit_frame = std::find_if(all.begin(), all.end(), [](const std::string& f) {
    return f.find("Please INSERT one number and press 'RETURN' -----> 4") != std::string::npos;
  });
  ASSERT_NE(exit_frame, all.end());
  // Checked before the next line reads that frame, since the iterator may point past the end.
  ASSERT_NE(exit_frame + 1, all.end());
  EXPECT_NE((exit_frame + 1)->find("Change RADIX TIME"), std::string::npos);
  // The trial time lives in memory only.
  EXPECT_EQ(r.t.drive.read("RADIX.SEQ"), kRadixFile);
}

TEST(Kiro7mRun, ExitAtTheFirstCombinationEndsTheProgram) {
  // 9 is above the highest choice and is asked again; 4 leaves before any event has been
  // requested.
  ProgramRun r(kModeCorrection, 7,
               "9\n"
               "4\n");
  EXPECT_TRUE(r.ended);
  EXPECT_TRUE(r.frames_with("DATE OF EVENT").empty());
}

TEST(Kiro7mRun, StoredPositionsGiveTheSameListAsComputedOnes) {
  const std::string keys = event("0612", "2005", "Wedding", 'E') +
                           "30\n"
                           "s"
                           "\r"
                           "e";
  // This run has stored = 0 and so computes the positions and writes both planet files, which the
  // second run needs.
  ProgramRun computed(kModeDualTest, 9, keys);
  ASSERT_TRUE(computed.ended);
  // The planet files of the first run, stored for the second.
  testing_support::TestMachine t(keys, "KIRO_7M");
  for (const char* name : {"RADIX.SEQ", "EPOCH.SEQ", "PL_RADIX.SEQ", "PL_EPOCH.SEQ"}) {
    t.drive.write(name, computed.t.drive.read(name));
  }
  t.drive.write(
      "MENU_NUR.SEQ",
      menu_state_line({.item = 3, .menu = 1, .charts = 9, .positions_stored = 1}) + "\r\n");
  EXPECT_THROW(entry(t.machine), pc::ProgramEnd);
  // The first line of the frame is cut off and only the rest is compared. If no frame holds a list
  // the result is empty, so the check for a non-empty list below keeps two missing lists from
  // counting as equal.
  const auto list_of = [](const std::vector<std::string>& frames) {
    for (const std::string& f : frames) {
      if (f.find("D U A L - T E S T") != std::string::npos) return f.substr(f.find('\n'));
    }
    return std::string();
  };
  EXPECT_NE(list_of(computed.frames()), "");
  EXPECT_EQ(list_of(t.backend.frames()), list_of(computed.frames()));
}

}  // namespace
}  // namespace kiro::dual_test
