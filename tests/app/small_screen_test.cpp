// The game on a screen smaller than its window (1366 x 768, as many laptops have): the window
// fits the screen, every control can still be reached, and a level's board stays whole in view.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include "platform/client_view.h"
#include "platform/surface.h"
#include "support/game_folder.h"
#include "support/level_game.h"

namespace boxyard::test {
namespace {

std::vector<std::string> room(int cols, int rows) {
  std::vector<std::string> lines(static_cast<size_t>(rows),
                                 "#" + std::string(static_cast<size_t>(cols - 2), ' ') + "#");
  lines.front() = lines.back() = std::string(static_cast<size_t>(cols), '#');
  lines[1][1] = '@';
  lines[2][2] = '$';
  lines[3][3] = '.';
  return lines;
}

TEST(SmallScreen, TheWindowFitsTheScreenAndTheExitButtonCanBeReached) {
  LevelGame game(levelText(room(8, 8)));
  game->show();
  const QRect area = game->screen()->availableGeometry();
  ASSERT_LE(area.height(), 768);
  EXPECT_LE(game->frameGeometry().width(), area.width());
  EXPECT_LE(game->frameGeometry().height(), area.height());

  // "終了" lies below what is shown at first; the client area scrolls to it.
  QPushButton* exit = game->OutBtn;
  const auto shown = [&] {
    const QRect button(exit->mapTo(game->View->viewport(), QPoint()), exit->size());
    return game->View->viewport()->rect().contains(button);
  };
  EXPECT_FALSE(shown());
  game->View->verticalScrollBar()->setValue(game->View->verticalScrollBar()->maximum());
  ASSERT_TRUE(shown());
  QTest::mouseClick(exit, Qt::LeftButton);
  EXPECT_FALSE(game->isVisible()) << "the game has quit";
}

TEST(SmallScreen, ALevelOfTwentySevenRowsStaysWholeInView) {
  LevelGame game(levelText(room(27, 27)));
  game->show();
  const QRect board = game->boardRect();
  EXPECT_EQ(board.size(), QSize(27 * game->CellW, 27 * game->CellH));
  EXPECT_GE(game->CellW, Tban::SmallestCell);
  EXPECT_TRUE(game->View->viewport()->rect().contains(board))
      << board.bottom() << " against " << game->View->viewport()->height();
  EXPECT_LT(board.right(), game->GroupBox1->x());
}

}  // namespace
}  // namespace boxyard::test
