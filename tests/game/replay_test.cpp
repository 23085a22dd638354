// Every shipped level, played through the game's own key handler with its stored solution:
// the level completes and its file then carries the solution's move count as its limit.
#include <gtest/gtest.h>

#include <QFile>
#include <QTextStream>

#include "game/format/maze_text.h"
#include "support/game_folder.h"

namespace boxyard::test {
namespace {

struct Solution {
  int level;
  std::string lurd;
};

std::vector<Solution> storedSolutions() {
  std::vector<Solution> all;
  QFile file(QStringLiteral(BOXYARD_SOLUTIONS));
  if (!file.open(QIODevice::ReadOnly)) return all;
  QTextStream in(&file);
  while (!in.atEnd()) {
    const QString line = in.readLine().trimmed();
    if (line.isEmpty() || line.startsWith(';')) continue;
    const QStringList parts = line.split(' ', Qt::SkipEmptyParts);
    if (parts.size() == 2) all.push_back({parts[0].toInt(), parts[1].toStdString()});
  }
  return all;
}

int32_t keyFor(char move) {
  switch (move) {
    case 'l':
    case 'L':
      return 37;
    case 'u':
    case 'U':
      return 38;
    case 'r':
    case 'R':
      return 39;
    default:
      return 40;
  }
}

TEST(ShippedLevels, EachStoredSolutionSolvesItsLevelInTheGame) {
  const std::vector<Solution> solutions = storedSolutions();
  ASSERT_EQ(solutions.size(), 53u);
  GameFolder folder;
  for (const Solution& solution : solutions) {
    SCOPED_TRACE("level " + std::to_string(solution.level));
    const QString name = QStringLiteral("M%1.mzf").arg(solution.level);
    QFile shipped(QStringLiteral(BOXYARD_SHARE_DIR "/DATA/") + name);
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    folder.writeFile("DATA/" + name, shipped.readAll().toStdString());
  }
  Game game(folder);
  for (const Solution& solution : solutions) {
    SCOPED_TRACE("level " + std::to_string(solution.level));
    game->MazeNo = solution.level;
    game->BitInitClick();
    ASSERT_EQ(game->MazeNo, solution.level);
    for (const char move : solution.lurd) game->run([&] { game->FormKeyDown(keyFor(move), {}); });
    EXPECT_TRUE(game.errors->isEmpty()) << game.errors->join('\n').toStdString();
    EXPECT_FALSE(game->Playing) << "the last move completes the level";
    EXPECT_EQ(game->StepLimit, static_cast<int32_t>(solution.lurd.size()));
    const MazeText saved =
        parseMazeText(folder.readFile(QStringLiteral("DATA/M%1.mzf").arg(solution.level)));
    EXPECT_EQ(saved.second, static_cast<int32_t>(solution.lurd.size()));
    EXPECT_EQ(saved.number, solution.level);
  }
}

}  // namespace
}  // namespace boxyard::test
