// The entry of the test events: the rows of the two pages, the date field of the program, the
// C/R/E prompt, the Julian days and the capacity of 18 events.
#include "programs/dual_test/test_events.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/failure.h"
#include "tests/support/test_support.h"

namespace kiro::dual_test {
namespace {

using testing_support::TestMachine;

// The keys of one event: the date's digits and year, the kind, the answer at C/R/E.
std::string event_keys(const std::string& mmdd, const std::string& year, const std::string& kind,
                       char answer) {
  // Only the year and the kind end with Enter; the four digits of month and day and the answer go
  // in without one. The first wedding case thus becomes 06122005, Enter, Wedding, Enter, e.
  return mmdd + year + "\n" + kind + "\n" + answer;
}

// Each case must use up its keys exactly, so an entry that stops early or asks once too often
// fails even when the list itself looks right.
TEST(TestEventEntry, EventsKeptOrDroppedByTheKeys) {
  const struct {
    const char* what;
    std::string keys;
    short count;
    // The date as the list holds it, with its slashes, or empty where no event may be kept.
    const char* date;
    const char* kind;
  } cases[] = {
      {"E at the first date field: no event", "E", 0, "", ""},
      {"E at the prompt keeps the event", event_keys("0612", "2005", "Wedding", 'e'), 1,
       "06/12/2005", "Wedding"},
      {"E at the next date field drops only that one",
       event_keys("0612", "2005", "Wedding", 'C') + "e", 1, "06/12/2005", "Wedding"},
      {"R enters date and kind again",
       event_keys("0612", "2005", "Wedding", 'r') + event_keys("0713", "2006", "Move", 'E'), 1,
       "07/13/2006", "Move"},
      {"keys without a meaning at the prompt are read again",
       event_keys("0101", "2000", "New year", 'x') + "E", 1, "01/01/2000", "New year"},
      {"a letter or a sign first refused", "A:" + event_keys("0612", "2005", "Wedding", 'e'), 1,
       "06/12/2005", "Wedding"},
      {"a year without a number keyed anew", "0612\n" + event_keys("0612", "2005", "Wedding", 'e'),
       1, "06/12/2005", "Wedding"},
      {"an empty kind is asked again",
       "0101"
       "2000\n"
       "\n"
       "Kind\n"
       "E",
       1, "01/01/2000", "Kind"},
  };
  // Machine and list are new for each case, so no event or unread key passes from one to the next.
  for (const auto& c : cases) {
    TestMachine t(c.keys);
    TestEventList events;
    event_list_entry(t.machine, events);
    EXPECT_EQ(events.count, c.count) << c.what;
    // Slot 1 is read even when the count is 0: both lookups must then give empty text.
    EXPECT_EQ(events.date_of(1), c.date) << c.what;
    EXPECT_EQ(events.kind_of(1), c.kind) << c.what;
    // Guards the case where a second event was begun and dropped: nothing of it may stay in slot
    // 2.
    EXPECT_TRUE(events.kind_of(2).empty()) << c.what;
    EXPECT_TRUE(t.backend.keys_exhausted()) << c.what;
  }
}

// After R the old line stays on the screen, and the first key of a field clears that field alone.
// The six-digit year 200500 runs over the blank and the comma behind the date; clearing it leaves
// blanks there, so the comma is gone from the expected line.
TEST(TestEventEntry, RepeatTypesOverTheDateAndKindShown) {
  // The keys run out while the field waits: the last frame shows the line while typing.
  const struct {
    const char* what;
    std::string keys;
    const char* line;
  } cases[] = {
      {"the date at its first key", event_keys("0612", "2005", "Wedding", 'r') + "0",
       "  1. DATE OF EVENT : 0 /  /     , KIND OF EVENT : Wedding"},
      {"a date with a long year", event_keys("0612", "200500", "Wedding", 'r') + "0",
       "  1. DATE OF EVENT : 0 /  /       KIND OF EVENT : Wedding"},
      {"the kind at its first key", event_keys("0612", "2005", "Wedding", 'r') + "07132006\nM",
       "  1. DATE OF EVENT : 07/13/2006 , KIND OF EVENT : M"},
      {"a shorter kind entered",
       event_keys("0612", "2005", "Wedding", 'r') + event_keys("0713", "2006", "Move", 'x'),
       "  1. DATE OF EVENT : 07/13/2006 , KIND OF EVENT : Move"},
  };
  for (const auto& c : cases) {
    TestMachine t(c.keys);
    TestEventList events;
    // In each case the keys end before the entry does, so the failure is the expected way out of
    // the call. The last case answers x, which has no meaning at the prompt, and so stops with the
    // new kind in place; "Move" must leave no "ing" from "Wedding".
    EXPECT_THROW(event_list_entry(t.machine, events), pc::Failure) << c.what;
    EXPECT_EQ(testing_support::frame_row(t.backend.frames().back(), 6), c.line) << c.what;
  }
}

TEST(TestEventEntry, TheFirstPageWithItsBox) {
  TestMachine t(event_keys("0101", "2000", "New year", 'c') + "E");
  TestEventList events;
  event_list_entry(t.machine, events);
  const pc::Screen& s = t.machine.screen();
  EXPECT_EQ(s.text_at(3, 15, 53), " \xba      C = CONTINUE ,  R = REPEAT ,  E = END      \xba ");
  EXPECT_EQ(s.cell(3, 15).attr, pc::make_attr(14, 1));
  // The 62 characters reach four columns past "New year", so that leftovers behind the kind would
  // show.
  EXPECT_EQ(s.row_text(6).substr(0, 62),
            "  1. DATE OF EVENT : 01/01/2000 , KIND OF EVENT : New year    ");
  EXPECT_EQ(s.row_text(8), std::string(80, ' ')) << "the dropped second event's line is blanked";
  EXPECT_EQ(events.number_of(1), " 1");
  // Julian days begin at noon, so midnight at the start of 1 January 2000 ends in .5.
  EXPECT_EQ(events.day_of(1), 2451544.5);
  // The position follows the lines opened, not the events kept: the second line was opened and
  // dropped, yet it counts.
  EXPECT_EQ(events.screen_position, 2);
}

// A date is judged once its year is entered, and a refused one starts over at the month without a
// further key. 1900 is no leap year, being a century not divisible by 400, so 29 February is
// refused. The kind is asked only after the fourth date.
TEST(TestEventEntry, DatesOutOfRangeAreShownAgainAndKeyedAnew) {
  TestMachine t(
      "1305"
      "1990\n"
      "0431"
      "1990\n"
      "0229"
      "1900\n"
      "1231"
      "1990\n"
      "Trip\n"
      "E");
  TestEventList events;
  event_list_entry(t.machine, events);
  EXPECT_EQ(events.date_of(1), "12/31/1990");
  EXPECT_EQ(events.count, 1);
  const auto& frames = t.backend.frames();
  for (const char* refused : {"13/05/1990", "04/31/1990", "02/29/1900"}) {
    bool shown = false;
    // A refused date is later typed over, so the whole run of frames is searched and not just the
    // final screen.
    for (const std::string& frame : frames)
      shown = shown || frame.find(refused) != std::string::npos;
    EXPECT_TRUE(shown) << refused;
  }
}

// Nine events fill a page on every second row from 6 to 22, so the tenth starts the second page.
// Its year is 1990 + 10 = 2000.
TEST(TestEventEntry, TheTenthEventOnTheFirstRowOfAClearedScreen) {
  std::string keys;
  for (int n = 1; n <= 10; ++n)
    keys += event_keys("0101", std::to_string(1990 + n), "Event", n < 10 ? 'C' : 'E');
  TestMachine t(keys);
  TestEventList events;
  event_list_entry(t.machine, events);
  ASSERT_EQ(events.count, 10);
  const pc::Screen& s = t.machine.screen();
  EXPECT_EQ(s.row_text(3), std::string(80, ' ')) << "no box on the second page";
  EXPECT_EQ(s.row_text(6).substr(0, 34), " 10. DATE OF EVENT : 01/01/2000 , ");
  EXPECT_EQ(events.number_of(10), "10");
  EXPECT_EQ(events.screen_position, 1);
}

// Even the 18th event is answered with C, so it is the full list that ends the entry and not the
// key.
TEST(TestEventEntry, EighteenEventsAtMost) {
  std::string keys;
  for (int n = 1; n <= 18; ++n) keys += event_keys("0101", std::to_string(1990 + n), "Event", 'C');
  TestMachine t(keys);
  TestEventList events;
  event_list_entry(t.machine, events);
  EXPECT_EQ(events.count, kTestEventCapacity) << "the entry ends after the 18th event";
  EXPECT_EQ(events.date_of(18), "01/01/2008");
  // Event 18 is the ninth of its page: 6 + 2 * 8 = row 22.
  EXPECT_EQ(t.machine.screen().row_text(22).substr(0, 20), " 18. DATE OF EVENT :");
  // More events once the list is full: nothing is asked.
  event_list_entry(t.machine, events);
  // The keys are used up by now, so a question would end in pc::Failure instead of returning.
  EXPECT_EQ(events.count, kTestEventCapacity);
}

// The number on the line goes on from the count while the row comes from the screen position: with
// one event held and position 0, event 2 appears on row 6.
TEST(TestEventEntry, MoreEventsAfterThoseHeld) {
  TestMachine t(event_keys("0202", "2002", "Second", 'E'));
  TestEventList events;
  events.count = 1;
  // Events are numbered from 1 in these arrays, as in the lookups.
  events.date[1] = "01/01/2001";
  events.kind[1] = "First";
  events.screen_position = 0;
  event_list_entry(t.machine, events);
  EXPECT_EQ(events.count, 2);
  EXPECT_EQ(events.kind_of(1), "First");
  EXPECT_EQ(t.machine.screen().row_text(6).substr(0, 34), "  2. DATE OF EVENT : 02/02/2002 , ");
}

}  // namespace
}  // namespace kiro::dual_test
