// The game as a player first meets it: started on the folder the build made, with the real
// players on SDL's dummy audio driver (set by the test main), every skin and every tune chosen
// from its menu, and not one error box.
#include <gtest/gtest.h>

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <set>

#include "skins/skin_table.h"
#include "sound/sound_table.h"
#include "support/game_folder.h"

namespace boxyard::test {
namespace {

// The items of the menu bar's menu with this caption.
QList<QAction*> menuItems(const Tban& window, const QString& caption) {
  for (QAction* menu : window.menuBar()->actions()) {
    if (menu->text() == caption && menu->menu() != nullptr) return menu->menu()->actions();
  }
  return {};
}

TEST(Smoke, StartsOnTheShippedFolderAndTakesEverySkinAndTune) {
  Game game(QStringLiteral(BOXYARD_SHARE_DIR));
  ASSERT_TRUE(game.errors->isEmpty()) << game.errors->join('\n').toStdString();
  ASSERT_EQ(game->MazeNo, 1);
  EXPECT_GT(game->BoardCols, 0) << "level 1 is loaded";

  std::set<int32_t> skins;
  for (QAction* item : menuItems(*game, QStringLiteral("キャラクタ"))) {
    SCOPED_TRACE(item->text().toStdString());
    item->trigger();
    EXPECT_TRUE(game.errors->isEmpty()) << game.errors->join('\n').toStdString();
    for (int slot = 1; slot <= 8; ++slot) {
      EXPECT_FALSE(game->U.at(static_cast<size_t>(slot)).isNull()) << "picture slot " << slot;
    }
    skins.insert(game->SkinNo);
  }
  EXPECT_EQ(skins.size(), static_cast<size_t>(LastSkin - FirstSkin + 1)) << "every skin chosen";

  std::set<QString> tunes;
  for (QAction* item : menuItems(*game, QStringLiteral("サウンド"))) {
    SCOPED_TRACE(item->text().toStdString());
    item->trigger();
    EXPECT_TRUE(game.errors->isEmpty()) << game.errors->join('\n').toStdString();
    tunes.insert(QFileInfo(game->MPly4->fileName()).fileName());
  }
  std::set<QString> shipped;
  for (int32_t tune = FirstTune; tune <= LastTune; ++tune) {
    shipped.insert(QString::fromUtf8(soundFileName(tune)));
  }
  EXPECT_EQ(tunes, shipped) << "every tune chosen, each from its own file";
  EXPECT_EQ(game->MPly4->mode(), MediaPlayer::Mode::Playing) << "the last tune plays";
}

}  // namespace
}  // namespace boxyard::test
