// The one-second tick: time of day, elapsed time and the first redraw.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QRegularExpression>

#include "records/clock_text.h"
#include "support/fake_player.h"
#include "support/game_folder.h"
#include "support/level_game.h"

namespace boxyard::test {
namespace {

// Hours are not wrapped into days and may take more than two digits: 360000 / 3600 is 100.
// Negative counts show as zero.
TEST(Clock, ElapsedTimeShowsHoursMinutesAndSeconds) {
  struct Case {
    int32_t seconds;
    const char* shown;
  };
  for (const Case c :
       {Case{1, "00:00:01"}, Case{59, "00:00:59"}, Case{60, "00:01:00"}, Case{3599, "00:59:59"},
        Case{3600, "01:00:00"}, Case{3661, "01:01:01"}, Case{360000, "100:00:00"},
        Case{-5, "00:00:00"}, Case{INT32_MIN, "00:00:00"}}) {
    EXPECT_EQ(elapsedText(c.seconds), QString::fromLatin1(c.shown)) << c.seconds;
  }
}

TEST(Clock, EachTickCountsASecondAndShowsTheTime) {
  LevelGame game(levelText({"#####", "#@$.#", "#####"}));
  // Before the first tick the time of day holds one full-width space.
  EXPECT_EQ(game->EdtNT->text(), "　");
  game->PTimTimer();
  EXPECT_EQ(game->EdtPT->text(), "00:00:01");
  EXPECT_TRUE(QRegularExpression("^\\d{1,2}:\\d\\d:\\d\\d$").match(game->EdtNT->text()).hasMatch())
      << game->EdtNT->text().toStdString();
  // The tick adds its second before showing the time: 89 becomes 90, which is 00:01:30.
  game->ElapsedSecs = 89;
  game->Playing = false;  // a solved level keeps counting
  game->PTimTimer();
  EXPECT_EQ(game->EdtPT->text(), "00:01:30");
  game->BitInitClick();
  game->PTimTimer();
  EXPECT_EQ(game->EdtPT->text(), "00:00:01") << "a level start counts from zero";
}

TEST(Clock, ElapsedTimeStopsAtTheTopInsteadOfOverflowing) {
  GameFolder folder;
  FakePlayers players;
  Game game(folder, players.platform());
  // One more second would overflow a signed 32-bit count, so the tick must leave it. 2147483647 is
  // 596523 hours (2147482800 seconds) and 847 seconds, or 14:07.
  game->ElapsedSecs = INT32_MAX;  // as a saved game may hold
  game->PTimTimer();
  EXPECT_EQ(game->ElapsedSecs, INT32_MAX);
  EXPECT_EQ(game->EdtPT->text(), "596523:14:07");
}

TEST(Clock, TickWithoutAnyTuneOpenLeavesTheMusicAlone) {
  GameFolder folder;
  FakePlayers players;
  Game game(folder, players.platform());
  // Closed before the tick, so the checks below show that the tick neither reports an error for a
  // player without a tune nor opens it again.
  players.slot[4]->close();
  game->PTimTimer();
  EXPECT_TRUE(game.errors->isEmpty());
  EXPECT_EQ(players.slot[4]->mode(), MediaPlayer::Mode::NotOpen);
}

}  // namespace
}  // namespace boxyard::test
