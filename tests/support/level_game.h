// How most tests of play, drawing and editing begin: a game folder holding level 1, and the game
// started in it. Its players are fakes that record what is played, or the SDL players on the
// test main's dummy driver when the test is about them.
#pragma once

#include <cstdint>
#include <string>

#include "support/fake_player.h"
#include "support/game_folder.h"

namespace boxyard::test {

// A complete game folder with level 1 written before anything reads it.
struct LevelFolder : GameFolder {
  explicit LevelFolder(const std::string& level) { writeLevel(1, level); }
};

enum class Players : uint8_t { Fake, Real };

namespace detail {
// Made before the game, which starts in the folder and takes the players.
struct Surroundings {
  explicit Surroundings(const std::string& level) : folder(level) {}
  LevelFolder folder;
  FakePlayers players;
};
}  // namespace detail

// `level` is the text of level 1's file, as levelText makes it. The game is used as a Game;
// its folder and its fake players are `folder` and `players`.
struct LevelGame : detail::Surroundings, Game {
  explicit LevelGame(const std::string& level, Players kind = Players::Fake)
      : Surroundings(level),
        Game(folder, kind == Players::Fake ? players.platform() : Platform{}) {}
};

}  // namespace boxyard::test
