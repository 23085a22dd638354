#include "game/levels/outside.h"

#include <gtest/gtest.h>

#include "level_fixture.h"

namespace boxyard::levels {
namespace {

using testing::xsbLevel;

TEST(WallInOutside, FillsOnlyFloorTheManCannotReach) {
  // Open corners, a short last row and a walled-off pocket (column 2, row 5) round a room.
  const Level before = xsbLevel(
      "  #####\n"
      "###   #\n"
      "#@ $ .#\n"
      "### # #\n"
      "# #.#$#\n"
      "##### #\n"
      "    ##\n");
  const Level after = wallInOutside(before);
  const Level expected = xsbLevel(
      "#######\n"
      "###   #\n"
      "#@ $ .#\n"
      "### # #\n"
      "###.#$#\n"
      "##### #\n"
      "#######\n");
  EXPECT_EQ(after, expected);
}

}  // namespace
}  // namespace boxyard::levels
