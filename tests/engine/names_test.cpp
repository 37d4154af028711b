/*
 * Checks that the aspect table holds nine angles after the first fill and sixteen once the
 * negative forms are appended behind them.
 */
#include "engine/names.h"

#include <gtest/gtest.h>

#include <array>

namespace kiro {
namespace {

TEST(AspectAngleTable, TheNegativeFormsFollowTheAspectAnglesInOneTable) {
  NameTables names;
  fill_aspect_angles(names);
  EXPECT_EQ(names.aspect_count, 9);
  EXPECT_EQ(names.AspectAngles[8], 180);
  EXPECT_EQ(names.AspectAngles[9], 0) << "the negative forms only where a program adds them";

  add_negative_aspect_angles(names);
  // 0 and 180 get no negative form, so 9 + 7 = 16 entries fill the table.
  const std::array<double, 16> table = {0,   30,  45,  60,  90,  120,  135,  150,
                                        180, -30, -45, -60, -90, -120, -135, -150};
  EXPECT_EQ(names.aspect_count, 16);
  EXPECT_EQ(names.AspectAngles, table);
}

}  // namespace
}  // namespace kiro
