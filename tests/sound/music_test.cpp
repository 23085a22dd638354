// The tune menu, the next-tune command, the music switch and the clock's music step.
#include <gtest/gtest.h>

#include "support/fake_player.h"
#include "support/game_folder.h"
#include "support/level_game.h"
#include "support/play.h"

namespace boxyard::test {
namespace {

struct MusicGame {
  GameFolder folder;
  FakePlayers players;
  Game game{folder, players.platform()};
  FakePlayer& music() { return *players.slot[4]; }
  Tban& operator*() { return *game; }
  Tban* operator->() { return game.window.get(); }
};

TEST(Music, NextTuneCyclesFromThirtyToNineteen) {
  MusicGame g;
  g->MusicNo = 30;
  g->AutoChangeClick();
  EXPECT_EQ(g->MusicNo, 19);
  EXPECT_EQ(g.music().fileName(), g.folder.file("SOUND/G1.mid"));
  EXPECT_EQ(g.music().mode(), MediaPlayer::Mode::Playing);
  g->AutoChangeClick();
  EXPECT_EQ(g->MusicNo, 20);
  EXPECT_EQ(g.music().fileName(), g.folder.file("SOUND/G2.mid"));
}

TEST(Music, TuneMenuPlaysItsTuneAtOnceWithoutChangingTheCycle) {
  struct Item {
    const char* name;
    const char* file;
  };
  MusicGame g;
  for (const Item item :
       {Item{"N6", "Aboumwin.mid"}, Item{"N9", "G1.mid"}, Item{"N10", "G2.mid"},
        Item{"N7", "G3.mid"}, Item{"N8", "Agari.mid"}, Item{"N11", "Dd95001.mid"},
        Item{"N12", "Tim_Clas.mid"}, Item{"N13", "Tim_bluz.mid"}, Item{"N14", "Tim_east.mid"},
        Item{"N15", "Tim_cruz.mid"}, Item{"N16", "Turnmwin.mid"}, Item{"SoundMenu", "Explmwin.mid"},
        Item{"N18", "Aboumwin.mid"}}) {
    g->menuItem(QString::fromLatin1(item.name))->trigger();
    EXPECT_EQ(g.music().fileName(), g.folder.file(QStringLiteral("SOUND/") + item.file))
        << item.name;
    EXPECT_EQ(g.music().mode(), MediaPlayer::Mode::Playing) << item.name;
  }
  EXPECT_EQ(g->MusicNo, 19);
  EXPECT_TRUE(g->MusicOn);
}

TEST(Music, SwitchOffAndOnPlaysTheCycleTuneFromItsStart) {
  MusicGame g;
  g->N12Click();  // a menu tune is sounding
  g->DispClick();
  EXPECT_FALSE(g->MusicOn);
  EXPECT_EQ(g.music().fileName(), g.folder.file("SOUND/G1.mid"));
  EXPECT_EQ(g.music().mode(), MediaPlayer::Mode::Stopped);
  g.music().log.clear();
  g->DispClick();
  EXPECT_TRUE(g->MusicOn);
  EXPECT_EQ(g.music().log, QStringList{"play"}) << "from the start, since it was just opened";
}

TEST(Music, MenuTuneWithTheSwitchOffPlaysOnceAndIsNotRepeated) {
  MusicGame g;
  g->DispClick();
  g->N16Click();
  EXPECT_EQ(g.music().mode(), MediaPlayer::Mode::Playing);
  g.music().finish();
  g->PTimTimer();
  g->PTimTimer();
  EXPECT_EQ(g.music().mode(), MediaPlayer::Mode::Stopped);
}

TEST(Music, TickRepeatsAnEndedTuneOnlyWhileALevelIsInPlay) {
  MusicGame g;
  g->PTimTimer();  // the first tick starts the music
  EXPECT_EQ(g.music().mode(), MediaPlayer::Mode::Playing);
  g.music().finish();
  g->Playing = false;
  g->PTimTimer();
  EXPECT_EQ(g.music().mode(), MediaPlayer::Mode::Stopped);
  g->Playing = true;
  g.music().log.clear();
  g->PTimTimer();
  EXPECT_EQ(g.music().log, QStringList{"play from start"});
  g->PTimTimer();
  EXPECT_EQ(g.music().log, QStringList{"play from start"}) << "a sounding tune is left alone";
}

TEST(Music, FirstTickRedrawsAndSwitchesTheStepSound) {
  MusicGame g;
  FakePlayer& step = *g.players.slot[1];
  EXPECT_TRUE(step.fileName().endsWith("Harp.wav"));
  g->Playing = false;
  g->PTimTimer();
  EXPECT_EQ(g->ClockStarted, 1);
  EXPECT_TRUE(g->Playing) << "the first tick draws the board";
  EXPECT_TRUE(step.fileName().endsWith("Cha.wav"));
  g->PTimTimer();
  EXPECT_TRUE(step.fileName().endsWith("Cha.wav"));
}

TEST(Music, OpenFailureShowsTheErrorAndEndsTheCommand) {
  MusicGame g;
  QFile::remove(g.folder.file("SOUND/G2.mid"));
  g->MusicNo = 19;
  g->menuItem("AutoChange")->trigger();
  ASSERT_EQ(g.game.errors->size(), 1);
  EXPECT_TRUE(g.game.errors->front().contains("G2.mid"));
  EXPECT_EQ(g->MusicNo, 20);
  EXPECT_EQ(g.music().mode(), MediaPlayer::Mode::NotOpen) << "left closed";
}

TEST(Music, StepSoundThatCannotPlayIsReportedOnceAndTheManStillMoves) {
  LevelGame game(levelText({"#####", "#@ .#", "#$  #", "#####"}));
  game.players.slot[1]->close();
  press(*game, Right);
  press(*game, Left);
  press(*game, Right);
  EXPECT_EQ(game.errors->size(), 1) << game.errors->join('\n').toStdString();
  EXPECT_EQ(game->ManX, 2) << "every move was made";
  EXPECT_EQ(game->StepCount, 3);
}

}  // namespace
}  // namespace boxyard::test
