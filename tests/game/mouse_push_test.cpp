// Pushing with the mouse: a click on an item picks it and marks where it can go, a click on a
// marked cell pushes it there step by step; and the marks over the board's pictures.
#include <gtest/gtest.h>

#include <QSettings>
#include <QTest>
#include <functional>

#include "platform/surface.h"
#include "support/game_folder.h"
#include "support/level_game.h"
#include "support/play.h"

namespace boxyard::test {
namespace {

std::vector<int32_t> cells(const Tban& game) {
  std::vector<int32_t> all;
  for (int32_t c = 0; c < game.BoardCols; ++c) {
    for (int32_t r = 0; r < game.BoardRows; ++r) all.push_back(game.Board.at(c, r));
  }
  return all;
}

// The item at (2, 3) goes up one and right two to the place at (4, 2): three pushes. A second
// item keeps the level from being solved by that.
const std::vector<std::string> Yard = {"#######",  //
                                       "#.    #",  //
                                       "#   . #",  //
                                       "# $  $#",  //
                                       "#  @  #",  //
                                       "#######"};

// The item can only go right along the corridor; the room below is the man's alone.
const std::vector<std::string> Corridor = {"#######",  //
                                           "#@$ . #",  //
                                           "### ###",  //
                                           "#     #",  //
                                           "#######"};

TEST(MousePush, ThreeCellsAwayLeavesTheBoardAsTheKeysWould) {
  LevelGame mouse(levelText(Yard, 100), Players::Real);
  mouse->show();
  clickBoard(*mouse, 2, 3);
  ASSERT_EQ(mouse->selectedItem(), (Cell{2, 3}));
  clickBoard(*mouse, 4, 2);
  EXPECT_FALSE(mouse->selectedItem());
  finishWalk(*mouse);

  // The same moves by key: left, up (push), left, up, right, right (two pushes).
  LevelGame keys(levelText(Yard, 100), Players::Real);
  for (const int32_t key : {Left, Up, Left, Up, Right, Right}) press(*keys, key);

  EXPECT_EQ(cells(*mouse), cells(*keys));
  EXPECT_EQ(mouse->StepCount, 6) << "a walk of 3 and 3 pushes";
  EXPECT_EQ(mouse->StepCount, keys->StepCount);
  EXPECT_EQ(mouse->Board.at(4, 2), CellItemOnBasho);
  EXPECT_EQ(mouse->StoredCount, 1);
  EXPECT_EQ(mouse->Canvas->image(), keys->Canvas->image()) << "drawn as the keys draw it";

  // Taken back one step at a time, like keys.
  LevelGame start(levelText(Yard, 100));
  for (int i = 0; i < 6; ++i) QTest::keyClick(mouse.window.get(), Qt::Key_Backspace);
  EXPECT_EQ(cells(*mouse), cells(*start));
  EXPECT_EQ(mouse->StepCount, 0);
}

TEST(MousePush, TheItemIsFramedAndItsCellsMarkedUntilDropped) {
  LevelGame game(levelText(Corridor, 100), Players::Real);
  game->show();
  const QImage plain = game->Canvas->image().copy();
  clickBoard(*game, 2, 1);
  EXPECT_EQ(game->pushTargets(), (std::vector<Cell>{{3, 1}, {4, 1}, {5, 1}}));
  EXPECT_NE(cellPixel(*game, 4, 1), plain.pixel(32 + 48 * 4 + 24, 32 + 48 + 24))
      << "a marked cell is lighter";
  EXPECT_EQ(cellPixel(*game, 3, 3), plain.pixel(32 + 48 * 3 + 24, 32 + 48 * 3 + 24))
      << "the man's room is not marked";
  EXPECT_NE(game->Canvas->pixel(32 + 48 * 2, 32 + 48), plain.pixel(32 + 48 * 2, 32 + 48))
      << "the item's frame";

  // A right click, Esc, a move key, or a click on a wall each drop it, and the board is plain.
  const std::vector<std::function<void()>> drops = {
      [&] { clickBoard(*game, 4, 1, Qt::RightButton); },
      [&] { QTest::keyClick(game.window.get(), Qt::Key_Escape); }, [&] { clickBoard(*game, 0, 0); },
      [&] { clickBoard(*game, 2, 1); },  // the item itself again
  };
  for (size_t i = 0; i < drops.size(); ++i) {
    if (i > 0) clickBoard(*game, 2, 1);  // picked again after the last drop
    ASSERT_TRUE(game->selectedItem()) << i;
    drops[i]();
    EXPECT_FALSE(game->selectedItem()) << i;
    EXPECT_EQ(game->Canvas->image(), plain) << i;
  }
  clickBoard(*game, 2, 1);
  press(*game, Down);  // a move key against a wall still drops it
  EXPECT_FALSE(game->selectedItem());
  EXPECT_EQ(game->Canvas->image(), plain);
}

TEST(MousePush, AClickWhereTheItemCannotGoKeepsTheSelectionAndChangesNothing) {
  LevelGame game(levelText(Corridor, 100), Players::Real);
  game->show();
  clickBoard(*game, 2, 1);
  const QImage marked = game->Canvas->image().copy();
  clickBoard(*game, 1, 3);  // floor the item can never reach
  EXPECT_EQ(game->selectedItem(), (Cell{2, 1}));
  EXPECT_FALSE(game->walking());
  EXPECT_EQ(game->StepCount, 0);
  EXPECT_EQ(game->Canvas->image(), marked);
}

TEST(MousePush, AnItemNextToTheManIsPickedNotPushed) {
  LevelGame game(levelText({"######", "#@$ .#", "######"}, 100), Players::Real);
  game->show();
  clickBoard(*game, 2, 1);
  EXPECT_EQ(game->Board.at(2, 1), CellItem);
  EXPECT_EQ(game->StepCount, 0);
  EXPECT_EQ(game->pushTargets(), (std::vector<Cell>{{3, 1}, {4, 1}}));
  clickBoard(*game, 3, 1);  // the cell beyond it: one push
  finishWalk(*game);
  EXPECT_EQ(game->Board.at(3, 1), CellItem);
  EXPECT_EQ(game->StepCount, 1);
}

// The frame's colour on an item that can never be stored: its top-left pixel differs from the
// item picture's.
bool framedAsDead(const Tban& game, int32_t c, int32_t r) {
  return game.Canvas->pixel(32 + 48 * c, 32 + 48 * r) != game.U[6].pixel(0, 0);
}

TEST(DeadItems, AnItemPushedIntoACornerIsMarkedUntilUndone) {
  LevelGame game(levelText({"######", "#    #", "# $@ #", "#   .#", "######"}, 100), Players::Real);
  game->show();
  EXPECT_TRUE(game->deadItems().empty());
  press(*game, Left);  // the item goes to (1, 2), against the left wall with no place
  EXPECT_EQ(game->deadItems().size(), 1u);
  EXPECT_TRUE(framedAsDead(*game, 1, 2));
  EXPECT_EQ(cellPixel(*game, 1, 2), game->U[6].pixel(24, 24)) << "the picture stays under it";
  QTest::keyClick(game.window.get(), Qt::Key_Backspace);
  EXPECT_TRUE(game->deadItems().empty());
  EXPECT_FALSE(framedAsDead(*game, 2, 2));
  EXPECT_EQ(game->Canvas->pixel(32 + 48 * 1 + 1, 32 + 48 * 2 + 1), game->Back.pixel(1, 1));
}

TEST(StoredMark, TheToggleMarksStoredItemsAndIsRememberedBetweenRuns) {
  LevelGame game(levelText({"######", "#@*$.#", "######"}, 100), Players::Real);
  game->show();
  EXPECT_FALSE(game->MarkStored) << "off at first";
  const QImage plain = game->Canvas->image().copy();
  game->menuItem("MarkStored")->trigger();
  EXPECT_TRUE(game->MarkStored);
  EXPECT_TRUE(game->menuItem("MarkStored")->isChecked());
  EXPECT_NE(game->Canvas->image(), plain) << "the stored item has its mark";
  EXPECT_EQ(cellPixel(*game, 3, 1), plain.pixel(32 + 48 * 3 + 24, 32 + 48 + 24))
      << "an item off its place has none";

  Game again(game.folder.path(), [&] {
    Platform p;
    p.settingsFile = game.settings->filePath("boxyard.ini");
    return p;
  }());
  EXPECT_TRUE(again->MarkStored);
  EXPECT_TRUE(again->menuItem("MarkStored")->isChecked());
  again->menuItem("MarkStored")->trigger();
  EXPECT_FALSE(again->MarkStored);
}

}  // namespace
}  // namespace boxyard::test
