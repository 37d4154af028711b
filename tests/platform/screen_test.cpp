#include "platform/screen.h"

#include <gtest/gtest.h>

namespace pc {
namespace {

TEST(Screen, PositionedOutputAndColours) {
  Screen s;
  s.locate(3, 10);
  s.color(14, 1);
  s.print("AB");
  EXPECT_EQ(s.cell(3, 10), (Cell{'A', make_attr(14, 1)}));
  EXPECT_EQ(s.cell(3, 11).ch, 'B');
  EXPECT_EQ(s.cell(3, 12), (Cell{' ', make_attr(7, 0)}));
  EXPECT_EQ(s.col(), 12);
}

}  // namespace
}  // namespace pc
