/*
 * Checks a text screen addressed by row and column from 1, the conversion between code page 437
 * bytes and Unicode, and the text frames made from a screen. Output goes in through locate, color,
 * print and tab, which share one cursor and one current colour, and is read back by cell, text_at
 * and row_text. A test that needs a screen builds its own, so no cursor or colour passes from one
 * test to the next.
 */
#include "platform/screen.h"

#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "platform/headless.h"

namespace pc {
namespace {

TEST(Screen, PositionedOutputAndColours) {
  Screen s;
  s.locate(3, 10);
  s.color(14, 1);
  s.print("AB");
  EXPECT_EQ(s.cell(3, 10), (Cell{'A', make_attr(14, 1)}));
  EXPECT_EQ(s.cell(3, 11).ch, 'B');
  EXPECT_EQ(s.cell(3, 11).foreground(), 14);
  EXPECT_EQ(s.cell(3, 11).background(), 1);
  EXPECT_EQ(s.cell(3, 12), (Cell{' ', make_attr(7, 0)})) << "untouched cells keep 7 on 0";
  EXPECT_EQ(s.col(), 12);
  s.color(7, 0);
  s.clear();
  EXPECT_EQ(s.row(), 1);
  EXPECT_EQ(s.col(), 1);
  EXPECT_EQ(s.cell(3, 10).ch, ' ');
}

TEST(Screen, ClearUsesTheCurrentBackground) {
  Screen s;
  s.color(14, 4);
  s.clear();
  // The last cell of the 25 by 80 screen shows that the fill reaches the far corner.
  EXPECT_EQ(s.cell(25, 80).background(), 4);
}

TEST(Screen, TabToColumnOrPastItToTheNextLine) {
  struct Case {
    const char* what;
    int start_col;
    int tab;
    int row, col;
  };
  // Standing on the column does not count as past it: 20 to 20 stays in row 5, while 30 to 20 has
  // to go to row 6.
  const Case cases[] = {
      {"before the column", 3, 20, 5, 20},
      {"at the column", 20, 20, 5, 20},
      {"past the column", 30, 20, 6, 20},
  };
  for (const Case& c : cases) {
    Screen s;
    s.locate(5, c.start_col);
    s.tab(c.tab);
    EXPECT_EQ(s.row(), c.row) << c.what;
    EXPECT_EQ(s.col(), c.col) << c.what;
  }
}

TEST(Screen, LongTextWrapsAndOutputPastTheLastRowScrolls) {
  Screen s;
  s.locate(1, 1);
  s.print("TOP");
  s.locate(24, 79);
  s.print("wxyz");  // w x at 79, 80; y z wrap to row 25
  EXPECT_EQ(s.text_at(24, 79, 2), "wx");
  EXPECT_EQ(s.text_at(25, 1, 2), "yz");
  // The cursor is in row 25 here, so this line end moves every row up by one: wx from 24 to 23, yz
  // from 25 to 24, and row 25 comes in blank.
  s.print_line();
  EXPECT_EQ(s.row(), 25) << "the line end at the last row scrolls";
  EXPECT_EQ(s.text_at(23, 79, 2), "wx");
  EXPECT_EQ(s.text_at(24, 1, 2), "yz");
  EXPECT_EQ(s.row_text(25), std::string(80, ' '));
  s.locate(25, 1);
  // Each line end in row 25 scrolls by one, so the first x climbs 24 rows and ends in row 1.
  for (int i = 0; i < 24; ++i) s.print_line("x");
  EXPECT_NE(s.row_text(1).substr(0, 3), "TOP");
}

TEST(Screen, EightyCharactersLeaveTheCursorOnTheLine) {
  Screen s;
  s.locate(25, 1);
  // A wrap made together with the 80th character would scroll the row up to 24 and leave row 25
  // blank.
  s.print(std::string(80, '='));
  EXPECT_EQ(s.row(), 25);
  EXPECT_EQ(s.text_at(25, 1, 1), "=") << "no scroll until the next character";
}

TEST(Screen, FortyThreeAndFiftyRows) {
  for (int rows : {43, 50}) {
    Screen s;
    s.set_rows(rows);
    EXPECT_EQ(s.rows(), rows);
    s.locate(rows, 80);
    s.print("Z");
    EXPECT_EQ(s.cell(rows, 80).ch, 'Z') << rows;
    s.locate(99, 1);
    EXPECT_EQ(s.row(), rows) << "locate clamps to the screen";
    std::string frame = render_frame(s, 1, "P");
    // One line end for the header and one for each row: 43 rows give 44.
    EXPECT_EQ(std::count(frame.begin(), frame.end(), '\n'), rows + 1) << rows;
  }
}

TEST(Screen, CursorShape) {
  Screen s;
  s.cursor_on(false);
  EXPECT_FALSE(s.cursor_visible());
  s.cursor_shape(5, 7);
  EXPECT_EQ(s.cursor_first_line(), 5);
  EXPECT_EQ(s.cursor_last_line(), 7);
}

TEST(Cp437, ToUnicodeAndBack) {
  struct Case {
    unsigned char byte;
    char32_t cp;
  };
  const Case cases[] = {{201, U'╔'}, {205, U'═'}, {187, U'╗'}, {186, U'║'}, {200, U'╚'},
                        {188, U'╝'}, {199, U'╟'}, {196, U'─'}, {182, U'╢'}, {179, U'│'},
                        {194, U'┬'}, {197, U'┼'}, {26, U'→'},  {24, U'↑'},  {25, U'↓'},
                        {248, U'°'}, {241, U'±'}, {223, U'▀'}, {129, U'ü'}, {65, U'A'}};
  for (const Case& c : cases) {
    EXPECT_EQ(cp437_to_unicode(c.byte), c.cp) << int(c.byte);
    // The way back is checked from 128 up; 24, 25, 26 and 65 are checked in one direction only.
    if (c.byte >= 128) {
      EXPECT_EQ(unicode_to_cp437(c.cp), c.byte) << int(c.byte);
    }
  }
  EXPECT_FALSE(unicode_to_cp437(U'€').has_value()) << "a character the code page lacks";
  // The literal is split because a hex escape takes in all the hex digits after it, and would
  // swallow the 30.
  EXPECT_EQ(cp437_to_utf8("12\xf8"
                          "30'"),
            "12°30'");
}

TEST(Cp437, TheBoxBytesAreTheFramePieces) {
  struct Case {
    char byte;
    char32_t cp;
  };
  const Case cases[] = {{box::kHorizontal, U'─'},       {box::kVertical, U'│'},
                        {box::kDownTee, U'┬'},          {box::kCross, U'┼'},
                        {box::kDoubleHorizontal, U'═'}, {box::kDoubleVertical, U'║'},
                        {box::kDoubleTopLeft, U'╔'},    {box::kDoubleTopRight, U'╗'},
                        {box::kDoubleBottomLeft, U'╚'}, {box::kDoubleBottomRight, U'╝'},
                        {box::kDoubleLeftTee, U'╟'},    {box::kDoubleRightTee, U'╢'}};
  for (const Case& c : cases) {
    EXPECT_EQ(cp437_to_unicode(static_cast<std::uint8_t>(c.byte)), c.cp) << int(c.cp);
  }
}

TEST(Frames, HeaderRowsAndTrailingBlanksRemoved) {
  Screen s;
  s.locate(2, 3);
  s.print("\xc9\xcd\xbb   ");
  std::string frame = render_frame(s, 7, "KIRO_1");
  // Blank rows still give a line: row 1 before the box, then rows 3 to 25, which are the 23 line
  // ends.
  std::string expected = "--- frame 7 KIRO_1\n\n  ╔═╗\n" + std::string(23, '\n');
  EXPECT_EQ(frame, expected);
}

}  // namespace
}  // namespace pc
