// The main program on a scripted keyboard: its screen, the keys that start the programs and the
// record each program finds, the programs not built, and the entry of the radix.
#include "programs/kiro/screen.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "desk/startup.h"
#include "engine/key_bar.h"
#include "platform/failure.h"
#include "tests/kiro/fixture.h"
#include "tests/support/test_support.h"

namespace kiro::kiro {
namespace {

using namespace kiro_testing;

// Names as the program asks for them, ending .EXE. The lookup is by exact text, so a name left out
// or spelled otherwise counts as not built.
const std::set<std::string> kEveryProgram = {
    "KIRO_1.EXE",  "KIRO_2.EXE",  "KIRO_3.EXE", "KIRO_4.EXE", "KIRO_5.EXE",  "KIRO_8.EXE",
    "KIRO_7M.EXE", "KIRO_6M.EXE", "Q_79.EXE",   "RARUV.EXE",  "SIFTSHOW.EXE"};

// The program on a fresh drive D: folder with the programs given as built; run() gives the
// program file it started, "" when it ended, "keys" when the keys ran out.
struct KiroRun {
  explicit KiroRun(std::string keys, std::set<std::string> built = kEveryProgram)
      : t(std::move(keys), "KIRO"), built(std::move(built)) {}

  // A program start, the end of the program and a failure all leave kiro_main as exceptions, and
  // each becomes a string a test can compare. The machine belongs to the struct, so its screen,
  // files and frames can still be read after the run.
  std::string run() {
    try {
      // The set holds std::string and its default ordering takes no string_view, hence the copy
      // for the lookup.
      kiro_main(t.machine, [this](std::string_view p) { return built.count(std::string(p)) > 0; });
    } catch (const pc::ProgramStart& start) {
      return start.program;
    } catch (const pc::ProgramEnd&) {
      return "";
    } catch (const pc::Failure& f) {
      // A script that runs out of keys is the one failure a test may expect. Any other message
      // fails the test here, although "keys" is still returned.
      EXPECT_STREQ(f.what(), "end of keyboard input");
      return "keys";
    }
  }
  pc::Screen& screen() { return t.machine.screen(); }
  std::string text(int row, int col, int n) { return screen().text_at(row, col, n); }
  std::string last_frame() const { return t.backend.frames().back(); }

  testing_support::TestMachine t;
  std::set<std::string> built;
};

// Checks the n cells from col to col + n - 1 on one row and names the column of each mismatch.
void expect_colours(const pc::Screen& s, int row, int col, int n, int fg, int bg,
                    const char* what) {
  for (int c = col; c < col + n; ++c) {
    EXPECT_EQ(s.cell(row, c).foreground(), fg) << what << " column " << c;
    EXPECT_EQ(s.cell(row, c).background(), bg) << what << " column " << c;
  }
}

TEST(KiroHandOver, TheRecordEachProgramFinds) {
  struct Case {
    const char* keys;
    const char* program;  // "" when E ended the program
    short item;
    double menu, charts;
  };
  // In the charts column 7 is the radix, 8 the epoch and 9 both. Each C steps on and wraps: "CCS"
  // gives 9, "CCCQ" is back at 7. A digit gives item 5 with the digit as menu; a letter that
  // starts a program gives its own item and menu 0. Small letters work like capitals.
  const Case cases[] = {
      {"1", "KIRO_1.EXE", 5, 1, 7},    {"2", "KIRO_1.EXE", 5, 2, 7},
      {"3", "KIRO_2.EXE", 5, 3, 7},    {"4", "KIRO_4.EXE", 5, 4, 7},
      {"C5", "KIRO_5.EXE", 5, 5, 8},   {"C6", "KIRO_5.EXE", 5, 6, 8},
      {"CC7", "KIRO_3.EXE", 5, 7, 7},  // both charts: a menu program gets the radix
      {"s", "KIRO_8.EXE", 6, 0, 7},    {"CCS", "KIRO_8.EXE", 6, 0, 9},
      {"CCD", "KIRO_7M.EXE", 3, 0, 9}, {"CT", "KIRO_7M.EXE", 4, 0, 8},
      {"W", "KIRO_6M.EXE", 1, 0, 7},   {"CCx", "KIRO_6M.EXE", 2, 0, 9},
      {"CCCQ", "Q_79.EXE", 7, 0, 7},   {"U", "RARUV.EXE", 8, 0, 7},
      {"O", "SIFTSHOW.EXE", 9, 0, 7},  {"CE", "", 5, 1, 8},  // the first record's item kept
  };
  // Each case has its own machine and drive, so it starts from the first-run record and not from
  // what the case before it stored.
  for (const Case& c : cases) {
    KiroRun k(c.keys);
    EXPECT_EQ(k.run(), c.program) << c.keys;
    const pc::Files& files = k.t.machine.files();
    const MenuState r = read_menu_state_head(files);
    EXPECT_EQ(r.item, c.item) << c.keys;
    EXPECT_EQ(r.menu, c.menu) << c.keys;
    EXPECT_EQ(r.charts, c.charts) << c.keys;
    EXPECT_EQ(r.positions_stored, 0) << c.keys << ": nothing computed yet";
    for (const char* f : {"RADIX.SEQ", "EPOCH.SEQ", "EVENT.SEQ"})
      EXPECT_TRUE(k.t.drive.exists(f)) << f;
  }
}

TEST(KiroScreen, TitleChartsSelectorAndKeyBar) {
  KiroRun k("C");
  EXPECT_EQ(k.run(), "keys");
  const pc::Screen& s = k.screen();
  EXPECT_EQ(s.cell(1, 16).ch, 201);
  EXPECT_EQ(s.cell(3, 64).ch, 188);
  EXPECT_EQ(k.text(2, 17, 47), " K I R O   -   D A T A   and   P R O G R A M S ");
  expect_colours(s, 1, 15, 51, 14, 1, "title box");
  // The epoch selected: its heading stands out, the radix's does not.
  EXPECT_EQ(k.text(kChartHeadingRow, kRightColumn, 7), " EPOCH ");
  expect_colours(s, kChartHeadingRow, kRightColumn, 7, 14, 1, "selected heading");
  expect_colours(s, kChartHeadingRow, kLeftColumn, 7, 7, 0, "heading not selected");
  EXPECT_EQ(k.text(8, kRightColumn, 20), "DATE    : 06/16/1878");
  expect_colours(s, 8, kRightColumn + 10, 10, 11, 0, "field");
  EXPECT_EQ(k.text(10, kLeftColumn, 24), "LONG    : -10.0000  east");
  EXPECT_EQ(k.text(kSelectorRow, kLeftColumn, 15), "CHARTS  : EPOCH");
  EXPECT_EQ(k.text(kKeyBarRow, 7, 62),
            " RADIX ---> R    EPOCH ---> P    CHARTS ---> C    EXIT ---> E ");
  const std::pair<int, int> bar_colours[] = {{7, 1}, {23, 0}, {39, 5}, {56, 6}};
  for (auto [col, fg] : bar_colours) expect_colours(s, kKeyBarRow, col, 12, fg, 3, "key bar");
  EXPECT_FALSE(s.cursor_visible());
}

// The selector names both charts, but a menu program works on one. The text in brackets tells
// which, and it agrees with the "CC7" case above, where the record holds 7.
TEST(KiroScreen, BothChartsAndTheMainMenusChart) {
  KiroRun k("CC");
  k.run();
  EXPECT_EQ(k.text(kSelectorRow, kLeftColumn, 46),
            "CHARTS  : RADIX and EPOCH   (MAIN-MENU: RADIX)");
  expect_colours(k.screen(), kChartHeadingRow, kLeftColumn, 7, 14, 1, "radix heading");
  expect_colours(k.screen(), kChartHeadingRow, kRightColumn, 7, 14, 1, "epoch heading");
}

// Had S, 3 or T been accepted, the run would have ended there with another program. Reaching
// KIRO_1 with menu 2 shows that the keys were passed over and the program went on reading.
TEST(KiroPrograms, NotBuiltIsShownAndCannotBeChosen) {
  KiroRun k("S3T2", {"KIRO_1.EXE"});
  EXPECT_EQ(k.run(), "KIRO_1.EXE");
  EXPECT_EQ(read_menu_state(k.t.machine.files()).menu, 2) << "S, 3 and T were not taken";
  const std::string frame = k.last_frame();
  EXPECT_TRUE(testing_support::frame_row(frame, kFirstProgramRow + 1)
                  .starts_with(" PRIMARY DIRECTIONS KIRO_1   ----\u2192 2     DUAL TEST"));
  EXPECT_EQ(k.text(kFirstProgramRow + 2, kLeftColumn, 39),
            "LUNAR RETURN       KIRO_2   (not built)");
  // Both kinds of line share 28 columns for title and program. "(not built)" adds 11 to make 39,
  // the arrow with its key adds 7 to make 35.
  expect_colours(k.screen(), kFirstProgramRow + 2, kLeftColumn, 39, 8, 0, "not built");
  expect_colours(k.screen(), kFirstProgramRow, kLeftColumn, 35, 7, 0, "built");
  EXPECT_EQ(k.text(kFirstProgramRow + 7, kRightColumn, 39),
            "SORTING DEMO       SIFTSHOW (not built)");
}

// The radix's entry: the name typed, the place kept, a date refused and one accepted, the rest
// kept, Continue; then E stores the chart.
const std::string kEntryStart =
    "RA. Einstein\n\n0229"
    "1879\n";
// Continues kEntryStart at the date field, so it makes sense only after it. The first RETURN ends
// the date, the next four keep time, longitude, latitude and the last field, and C accepts the
// entry.
const std::string kEntryRest =
    "0315"
    "1879\n\n\n\n\nC";

// 1879 is no leap year, so 02/29 is refused. The script ends there, which leaves the screen as it
// waits for the second try, with the refused date still in the field.
TEST(KiroEntry, ARefusedDateIsShownForTheNextTry) {
  KiroRun k(kEntryStart);
  EXPECT_EQ(k.run(), "keys");
  EXPECT_EQ(k.text(4, 13, 28), "         R A D I X          ");
  EXPECT_EQ(k.text(8, 12, 27), "Name          : A. Einstein") << "typed over the old name";
  EXPECT_EQ(k.text(10, 12, 15), "PLACE       Ulm");
  EXPECT_EQ(k.text(11, 12, 22), "DATE        02/29/1879");
  expect_colours(k.screen(), 11, 24, 10, 11, 0, "refused date");
  EXPECT_EQ(k.text(12, 12, 21), "TIME (GMT)  10h50m00s") << "the time is not reached";
}

// The slashes are not typed: 03151879 becomes 03/15/1879 on the screen and in the file. Fields
// passed with RETURN keep their stored text to the character, and the epoch's file stays as it
// was.
TEST(KiroEntry, AcceptedDateReachesTheScreenAndTheChartFile) {
  KiroRun k(kEntryStart + kEntryRest + "E");
  EXPECT_EQ(k.run(), "");
  EXPECT_EQ(k.t.drive.read("RADIX.SEQ"),
            "A. Einstein\r\nUlm\r\n03/15/1879\r\n10h50m00s\r\n-10.0000\r\n48.2400\r\n-5\r\n");
  EXPECT_EQ(k.t.drive.read("EPOCH.SEQ"), kSampleEpoch);
  EXPECT_EQ(k.text(6, kLeftColumn, 21), "NAME    : A. Einstein");
  EXPECT_EQ(k.text(8, kLeftColumn, 20), "DATE    : 03/15/1879");
}

// The expected texts run on past the new values into blanks, so leftovers of a longer old value
// would fail. "Abc" is followed by 15 blanks, enough to cover the rest of "Albert Einstein".
TEST(KiroEntry, FieldsTypedOverShowExactlyWhatTheyHold) {
  // A shorter name and place, a date with a two-digit year, the time kept, a shorter longitude,
  // a latitude of blanks (kept).
  KiroRun k("RAbc\nU\n031579\n\n-9\n   \n");
  EXPECT_EQ(k.run(), "keys");
  EXPECT_EQ(k.text(8, 12, 34), "Name          : Abc               ");
  EXPECT_EQ(k.text(10, 12, 20), "PLACE       U       ");
  EXPECT_EQ(k.text(11, 12, 24), "DATE        03/15/79    ");
  EXPECT_EQ(k.text(12, 12, 24), "TIME (GMT)  10h50m00s   ");
  EXPECT_EQ(k.text(13, 12, 24), "LONG        -9          ");
  EXPECT_EQ(k.text(14, 12, 24), "LAT         48.2400     ");
}

TEST(KiroEntry, LongitudeLatitudeAndDeltaTTakeOnlyANumber) {
  const char* refused[] = {"9.5924E", "abc", "1e400", "nan", "12abc", "1D2"};
  // Each of the three fields, its line in the chart file, and a number it then takes.
  const struct {
    int row;
    size_t line;
    const char* number;
  } fields[] = {{13, 4, "9.5924"}, {14, 5, "-47.3"}, {15, 6, "+70."}};
  for (const auto& field : fields) {
    for (const char* text : refused) {
      std::string answers[3] = {"\n", "\n", "\n"};
      answers[field.line - 4] = std::string(text) + "\n" + field.number + "\n";
      KiroRun k("R\n\n\n\n" + answers[0] + answers[1] + answers[2] + "CE");
      EXPECT_EQ(k.run(), "") << text;
      EXPECT_EQ(k.t.backend.beeps(), 1) << text << ": refused once";
      std::vector<std::string> expected = testing_support::lines_of(kSampleRadix);
      expected[field.line] = field.number;
      EXPECT_EQ(testing_support::lines_of(k.t.drive.read("RADIX.SEQ")), expected) << text;
    }
    // Refused and wiped: the field is asked for again where it was.
    KiroRun k("R\n\n\n\n" + std::string(field.line - 4, '\n') + "abc\n");
    EXPECT_EQ(k.run(), "keys");
    EXPECT_EQ(k.text(field.row, 24, 3), "   ") << field.row;
    EXPECT_EQ(k.screen().row(), field.row);
    EXPECT_EQ(k.screen().col(), 24);
  }
  // An empty answer, or one of blanks, keeps the text; the chart is unchanged.
  KiroRun k("R\n\n\n\n\n  \n\nCE");
  EXPECT_EQ(k.run(), "");
  EXPECT_EQ(k.t.backend.beeps(), 0);
  EXPECT_EQ(k.t.drive.read("RADIX.SEQ"), kSampleRadix);
}

// Seven RETURNs keep all the fields of the epoch. At the question that follows, R means repeat and
// not the radix, and C means continue and not the chart selector. The second pass changes the name
// to X and keeps the other six, then E ends the program.
TEST(KiroEntry, RepeatGoesThroughTheFieldsAgain) {
  KiroRun k("P\n\n\n\n\n\n\nRX\n\n\n\n\n\n\nCE");
  EXPECT_EQ(k.run(), "");
  EXPECT_EQ(k.t.drive.read("EPOCH.SEQ"),
            "X\r\nUlm\r\n06/16/1878\r\n02h44m00s\r\n-10.0000\r\n48.2400\r\n-5\r\n");
  // The R typed inside the entry must not have opened or altered the radix.
  EXPECT_EQ(k.t.drive.read("RADIX.SEQ"), kSampleRadix);
}

}  // namespace
}  // namespace kiro::kiro
