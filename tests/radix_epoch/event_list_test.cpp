// The event list: its entry screen with the keyed date field, the C/R/E prompt and the end of an
// entry, "D:EVENTS.IZT", and the blank-padded date text of a Julian day.
#include "radix_epoch/event_list.h"

#include <gtest/gtest.h>

#include "engine/calendar.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/screen.h"
#include "tests/support/test_support.h"

namespace kiro::radix_epoch {
namespace {

using testing_support::trimmed;

// A machine on the keys given and an empty event list, as a program starts the entry.
struct EventListFixture {
  explicit EventListFixture(std::string keys) : t(std::move(keys)) {}
  pc::Screen& screen() { return t.machine.screen(); }
  std::string row(int r) { return screen().row_text(r); }

  testing_support::TestMachine t;
  EventList events;
};

// The line of an unused event number in the file: 0 and two empty texts in their zones.
const std::string kUnusedLine = pc::LineBuilder().number(0).zone().text("").zone().str();

std::vector<std::string> file_lines(const EventListFixture& f) {
  pc::InputFile in(f.t.drive.read("EVENTS.IZT"));
  std::vector<std::string> lines;
  while (!in.at_end()) lines.push_back(in.read_line());
  return lines;
}

// The keys of one event: the month and day keys and the year line, the kind, the answer.
std::string event_keys(const std::string& date, const std::string& kind, char answer) {
  return date.substr(0, 2) + date.substr(3, 2) + date.substr(6) + "\n" + kind + "\n" + answer;
}

TEST(EventListEntry, DateFieldAcceptsOnlyCalendarDates) {
  const struct {
    const char* keys;  // month and day keys, the year line
    bool accepted;
  } cases[] = {{"02291996\n", true},
               {"02292000\n", true},
               {"02301996\n", false},
               {"02311996\n", false},
               {"02291995\n", false},
               {"02291900\n", false},
               {"04311990\n", false},
               {"11311990\n", false},
               {"07311990\n", true},
               {"08311990\n", true},
               {"13011990\n", false},
               {"00101990\n", false},
               // Letters and signs are refused as they are keyed: the digits make the date.
               {"ab12311990\n", true},
               {":~12311990\n", true},
               {"12ab311990\n", true},
               // A year needs a number.
               {"1231\n", false},
               {"1231abc\n", false}};
  for (const auto& c : cases) {
    // A refused date is keyed anew: E there drops the event.
    EventListFixture f(std::string(c.keys) + (c.accepted ? "Birth\nE" : "E"));
    event_list_entry(f.t.machine, f.events);
    EXPECT_EQ(f.events.last, c.accepted ? 1 : 0) << c.keys;
    EXPECT_TRUE(f.t.backend.keys_exhausted()) << c.keys;
  }
}

TEST(EventListEntry, RefusedDateIsShownAgainInCyan) {
  EventListFixture f("02301996\n");
  EXPECT_THROW(event_list_entry(f.t.machine, f.events), pc::Failure) << "waits for the date anew";
  EXPECT_EQ(f.screen().text_at(6, 2, 30), " 1. DATE OF EVENT : 02/30/1996");
  EXPECT_EQ(f.screen().cell(6, 22).attr, pc::make_attr(11, 0));
  EXPECT_EQ(f.screen().cell(6, 31).attr, pc::make_attr(11, 0));
  EXPECT_EQ(f.screen().cursor_first_line(), 5);
  EXPECT_EQ(f.screen().cursor_last_line(), 7);
}

TEST(EventListEntry, EndAtTheFirstDateLeavesAnEmptyList) {
  EventListFixture f("e");
  event_list_entry(f.t.machine, f.events);
  EXPECT_EQ(f.events.last, 0);
  EXPECT_EQ(trimmed(f.row(6)), "") << "the line of the dropped event is blanked";
  EXPECT_EQ(trimmed(f.row(3)).substr(15),
            "\xba      C = CONTINUE ,  R = REPEAT ,  E = END      \xba");
  EXPECT_EQ(f.screen().cell(3, 15).attr, pc::make_attr(14, 1));
  EXPECT_EQ(file_lines(f), std::vector<std::string>(kEventListLines, kUnusedLine));
}

TEST(EventListEntry, SevenEventsThenTheFileOfTheFirstSix) {
  std::string keys;
  for (int n = 1; n <= 7; ++n) {
    keys += event_keys("0" + std::to_string(n) + "/1" + std::to_string(n) + "/1990",
                       "Kind " + std::to_string(n), n < 7 ? 'c' : 'e');
  }
  EventListFixture f(keys);
  event_list_entry(f.t.machine, f.events);
  ASSERT_EQ(f.events.last, 7);
  EXPECT_EQ(trimmed(f.row(18)), "  7. DATE OF EVENT : 07/17/1990 , KIND OF EVENT : Kind 7")
      << "row 2n + 4";
  const auto lines = file_lines(f);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], pc::LineBuilder()
                          .number(date_string_to_jd("01/11/1990") + 0.5)
                          .zone()
                          .text("01/11/1990")
                          .zone()
                          .text("Kind 1")
                          .str());
  EXPECT_EQ(lines[5].substr(28), "Kind 6");
  EXPECT_EQ(f.events.number[7], " 7");
  EXPECT_EQ(f.events.day[7], 2448089.5 + 0.5) << "07/17/1990 at noon";
}

TEST(EventListEntry, TheTenthEventEndsTheEntryAndMoreEventsAppend) {
  std::string keys;
  for (int n = 0; n < 10; ++n) keys += event_keys("03/1" + std::to_string(n) + "/2001", "K", 'C');
  EventListFixture f(keys + "Z");
  event_list_entry(f.t.machine, f.events);
  EXPECT_EQ(f.events.last, 10);
  EXPECT_EQ(trimmed(f.row(24)), " 10. DATE OF EVENT : 03/19/2001 , KIND OF EVENT : K");
  EXPECT_EQ(f.t.machine.wait_key(), "Z") << "the entry read no key after the tenth C";

  // More events: the next entry starts on row 6 with number 11 and goes on past ten.
  f.t.backend.add_keys(event_keys("04/01/2001", "L", 'c') + event_keys("04/02/2001", "M", 'c') +
                       "E");
  f.events.first = f.events.last;
  event_list_entry(f.t.machine, f.events);
  EXPECT_EQ(f.events.last, 12);
  EXPECT_EQ(trimmed(f.row(6)), " 11. DATE OF EVENT : 04/01/2001 , KIND OF EVENT : L");
  EXPECT_EQ(trimmed(f.row(8)), " 12. DATE OF EVENT : 04/02/2001 , KIND OF EVENT : M");
  EXPECT_EQ(trimmed(f.row(10)), "") << "the thirteenth was dropped";
  EXPECT_EQ(file_lines(f)[0].substr(14, 10), "03/10/2001") << "the file still holds events 1 to 6";
}

TEST(EventListEntry, RepeatAsksDateAndKindOfTheSameEventAgain) {
  // An empty kind is asked again; R re-enters the event; any other key at the prompt is read
  // again with the prompt blanked.
  EventListFixture f("01021990\n\nFirst\nr" + event_keys("05/06/1991", "Second", 'x') + "E");
  event_list_entry(f.t.machine, f.events);
  ASSERT_EQ(f.events.last, 1);
  EXPECT_EQ(f.events.date[1], "05/06/1991");
  EXPECT_EQ(f.events.kind[1], "Second");
  EXPECT_EQ(f.events.day[1], date_string_to_jd("05/06/1991") + 0.5);
  EXPECT_EQ(trimmed(f.row(6)), "  1. DATE OF EVENT : 05/06/1991 , KIND OF EVENT : Second")
      << "the prompt blanked after the key";
}

TEST(EventListEntry, RepeatTypesOverTheDateAndKindShown) {
  // The keys run out while a field waits: the last frame shows the line while typing.
  const struct {
    const char* what;
    std::string keys;
    const char* line;
  } cases[] = {
      {"the date at its first key", event_keys("01/02/1990", "Marriage", 'r') + "0",
       "  1. DATE OF EVENT : 0 /  /     , KIND OF EVENT : Marriage"},
      {"a date with a long year", event_keys("01/02/199000", "Marriage", 'r') + "0",
       "  1. DATE OF EVENT : 0 /  /       KIND OF EVENT : Marriage"},
      {"the kind at its first key", event_keys("01/02/1990", "Marriage", 'r') + "05061991\nJ",
       "  1. DATE OF EVENT : 05/06/1991 , KIND OF EVENT : J"},
      {"a shorter kind entered",
       event_keys("01/02/1990", "Marriage", 'r') + event_keys("05/06/1991", "Job", 'x'),
       "  1. DATE OF EVENT : 05/06/1991 , KIND OF EVENT : Job"},
  };
  for (const auto& c : cases) {
    EventListFixture f(c.keys);
    EXPECT_THROW(event_list_entry(f.t.machine, f.events), pc::Failure) << c.what;
    EXPECT_EQ(testing_support::frame_row(f.t.backend.frames().back(), 6), c.line) << c.what;
  }
}

TEST(EventListEntry, FullListTakesNoMoreEvents) {
  EventListFixture f("Z");
  f.events.first = f.events.last = kLastEvent;
  event_list_entry(f.t.machine, f.events);
  EXPECT_EQ(f.events.last, kLastEvent);
  EXPECT_EQ(f.t.machine.wait_key(), "Z") << "no field was shown";
}

TEST(EventDates, DayNumbersComeBackAsBlankPaddedDates) {
  const struct {
    double jd;
    const char* text;
  } cases[] = {{2450143, " 2/29/1996"},
               {2451545, " 1/ 1/2000"},
               {2448029.3649, " 5/17/1990"},
               {2447858, "11/27/1989"},
               {2418528, " 8/ 9/1909"}};
  for (const auto& c : cases) EXPECT_EQ(jd_to_date_string(c.jd, DateFill::Blanks), c.text) << c.jd;

  // Every day of 1996 to 2000 comes back as its date, 29 February included.
  int worst = 0;
  for (double day = event_day_number("01/01/1996"); day <= event_day_number("12/31/2000"); ++day) {
    const std::string date = kiro::jd_to_date_string(day);
    std::string padded = date;
    if (padded[0] == '0') padded[0] = ' ';
    if (padded[3] == '0') padded[3] = ' ';
    if (event_day_number(date) != day || jd_to_date_string(day, DateFill::Blanks) != padded)
      ++worst;
  }
  EXPECT_EQ(worst, 0) << "days that did not come back";
}

}  // namespace
}  // namespace kiro::radix_epoch
