// Every shipped level, played through the game's own key handler with its stored solution:
// the level completes and its file then carries the solution's move count as its limit. The
// level tools' checker, which plays the same step rule, accepts each solution with as many steps.
#include <gtest/gtest.h>

#include <QFile>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/format/maze_text.h"
#include "game/keys.h"
#include "game/levels/level_pack.h"
#include "game/levels/lurd_check.h"
#include "game/levels/maze_convert.h"
#include "game/rules/lurd.h"
#include "support/game_folder.h"
#include "support/play.h"

namespace boxyard::test {
namespace {

// An unopenable file gives an empty list, and the count asserted in the test turns that into a
// failure; otherwise both loops would run over nothing and pass.
std::vector<levels::StoredSolution> storedSolutions() {
  QFile file(QStringLiteral(BOXYARD_SOLUTIONS));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return levels::readSolutions(file.readAll().toStdString());
}

TEST(ShippedLevels, EachStoredSolutionSolvesItsLevelInTheGame) {
  const std::vector<levels::StoredSolution> solutions = storedSolutions();
  ASSERT_EQ(solutions.size(), 53u);
  GameFolder folder;
  // Parsed from the shipped text before any play, because completing a level rewrites its file in
  // the folder. The checker at the end so works on the level as shipped.
  std::map<int, levels::Level> shippedLevels;
  for (const levels::StoredSolution& solution : solutions) {
    SCOPED_TRACE("level " + std::to_string(solution.number));
    const QString name = QStringLiteral("M%1.mzf").arg(solution.number);
    QFile shipped(QStringLiteral(BOXYARD_SHARE_DIR "/DATA/") + name);
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const std::string text = shipped.readAll().toStdString();
    folder.writeFile("DATA/" + name, text);
    shippedLevels[solution.number] = levels::readLevelFile(text, name.toStdString());
  }
  Game game(folder);
  for (const levels::StoredSolution& solution : solutions) {
    SCOPED_TRACE("level " + std::to_string(solution.number));
    game->MazeNo = solution.number;
    game->BitInitClick();
    // Starting a level must keep the number just set; if it moved to another one, the moves below
    // would be played on the wrong board.
    ASSERT_EQ(game->MazeNo, solution.number);
    const std::optional<std::vector<LurdMove>> moves = parseLurd(solution.lurd);
    ASSERT_TRUE(moves) << solution.lurd;
    // Only the direction is pressed. The push flag of each move is left out, so the game decides
    // by its own rule whether a step pushes.
    for (const LurdMove& move : *moves) press(*game, arrowKey(move.direction));
    EXPECT_TRUE(game.errors->isEmpty()) << game.errors->join('\n').toStdString();
    EXPECT_FALSE(game->Playing) << "the last move completes the level";
    // The length of the text serves as the move count, so a stored solution must hold move letters
    // alone: white space that parseLurd skips would still be counted here.
    EXPECT_EQ(game->StepLimit, static_cast<int32_t>(solution.lurd.size()));
    const MazeText saved =
        parseMazeText(folder.readFile(QStringLiteral("DATA/M%1.mzf").arg(solution.number)));
    EXPECT_EQ(saved.second, static_cast<int32_t>(solution.lurd.size()));
    EXPECT_EQ(saved.number, solution.number);

    const levels::SolutionCheck check =
        levels::checkSolution(shippedLevels.at(solution.number), solution.lurd);
    EXPECT_TRUE(check.valid) << check.fault;
    EXPECT_EQ(check.moves, game->StepLimit) << "the checker and the game take the same steps";
  }
}

}  // namespace
}  // namespace boxyard::test
