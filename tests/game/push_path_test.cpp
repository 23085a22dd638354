// Pushing one item to a chosen cell: where it can go with the other items standing still, and
// the steps that take it there, the fewest pushes first and then the fewest moves.
#include "game/rules/push_path.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/rules/grid.h"
#include "support/cases.h"

namespace boxyard {
namespace {

struct Drawn {
  CellBoard board;
  Cell man;
};

Drawn draw(const std::vector<std::string>& rows) {
  Drawn drawn{
      CellBoard(static_cast<int32_t>(rows.front().size()), static_cast<int32_t>(rows.size())), {}};
  for (int32_t r = 0; r < drawn.board.rows(); ++r) {
    for (int32_t c = 0; c < drawn.board.cols(); ++c) {
      const int32_t code = cellCode(rows[static_cast<size_t>(r)][static_cast<size_t>(c)]).value();
      drawn.board.at(c, r) = code;
      if (holdsMan(code)) drawn.man = {c, r};
    }
  }
  return drawn;
}

Area whole(const CellBoard& board) {
  return {0, 0, board.cols() - 1, board.rows() - 1};
}

struct Route : test::Case {
  std::vector<std::string> rows;
  Cell item;
  Cell target;
  int pushes;
  int moves;
};

class PushRoute : public ::testing::TestWithParam<Route> {};

TEST_P(PushRoute, TakesTheFewestPushesThenTheFewestMovesThroughOrdinarySteps) {
  const Route& route = GetParam();
  Drawn drawn = draw(route.rows);
  const PushPaths paths(drawn.board, drawn.man.c, drawn.man.r, route.item, whole(drawn.board));
  ASSERT_TRUE(paths.reaches(route.target.c, route.target.r));
  const auto steps = paths.to(drawn.board, route.target.c, route.target.r);
  ASSERT_TRUE(steps);
  // Played by the step rule, as the move keys would play them.
  Cell man = drawn.man;
  Cell item = route.item;
  int pushes = 0;
  for (const Direction way : *steps) {
    const Step step = stepFrom(drawn.board, man.c, man.r, way);
    ASSERT_NE(step.kind, StepKind::Bump);
    if (step.kind == StepKind::Push) {
      ASSERT_EQ((Cell{step.toX, step.toY}), item) << "only the chosen item is pushed";
      item = {step.itemX, step.itemY};
      ++pushes;
    }
    play(drawn.board, step);
    man = {step.toX, step.toY};
  }
  EXPECT_EQ(item, route.target);
  EXPECT_EQ(pushes, route.pushes);
  EXPECT_EQ(static_cast<int>(steps->size()), route.moves);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, PushRoute,
    ::testing::Values(
        // Straight on: three pushes, no walk.
        Route{{"straight"}, {"#######", "#@$  .#", "#######"}, {2, 1}, {5, 1}, 3, 3},
        // Up one and right two: pushing up first needs one step to get under it and two to get
        // behind it again, 6 moves; right first costs 8 or more.
        Route{{"one turn"},
              {"#######", "#     #", "# $   #", "#  @  #", "#######"},
              {2, 2},
              {4, 1},
              3,
              6},
        // One push, stopping short of the other item, which stays where it is.
        Route{{"up to another item"},
              {"#######", "#@$ $ #", "#     #", "#######"},
              {2, 1},
              {3, 1},
              1,
              1},
        // A push from the far side needs a walk round the wall first: down, right, right, up
        // puts him right of it, then one push left.
        Route{{"from the far side"},
              {"######", "#    #", "#@$  #", "#    #", "######"},
              {2, 2},
              {1, 2},
              1,
              5}),
    test::caseName<Route>);

TEST(PushPaths, MarksExactlyTheCellsTheItemCanReach) {
  // The item in a corridor: right only, and not past the other item.
  Drawn drawn = draw({"########", "#@$  $ #", "########"});
  const PushPaths paths(drawn.board, drawn.man.c, drawn.man.r, {2, 1}, whole(drawn.board));
  EXPECT_EQ(paths.targets(), (std::vector<Cell>{{3, 1}, {4, 1}}));
  EXPECT_FALSE(paths.reaches(2, 1)) << "not where it stands";
  EXPECT_FALSE(paths.reaches(1, 1));
  EXPECT_FALSE(paths.to(drawn.board, 6, 1));
}

TEST(PushPaths, FindsNothingForACellWithoutAnItemOrAManElsewhere) {
  Drawn drawn = draw({"######", "#@$ .#", "######"});
  for (const Cell notItem : {Cell{1, 1}, Cell{3, 1}, Cell{0, 0}, Cell{9, 9}}) {
    const PushPaths paths(drawn.board, drawn.man.c, drawn.man.r, notItem, whole(drawn.board));
    EXPECT_TRUE(paths.targets().empty()) << notItem.c << "," << notItem.r;
  }
  const PushPaths noMan(drawn.board, 3, 1, {2, 1}, whole(drawn.board));
  EXPECT_TRUE(noMan.targets().empty());
}

}  // namespace
}  // namespace boxyard
