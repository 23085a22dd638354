// Collections of levels in the text players exchange (XSB): one level picked and played at
// once, or every level written as a level file of its own.
#include <QFileInfo>
#include <QGuiApplication>
#include <algorithm>
#include <optional>
#include <vector>

#include "app/tban.h"
#include "game/format/maze_text.h"
#include "game/levels/maze_convert.h"
#include "game/levels/outside.h"
#include "game/levels/solver.h"
#include "platform/game_error.h"
#include "platform/text_file.h"
#include "records/collection_read.h"

namespace boxyard {
namespace {

using levels::Level;

// The limit of a level nobody has solved yet, as the level files carry it.
constexpr int32_t UnprovenLimit = 999;

// The solver looks for the fewest moves only, since only that makes a limit, and stops after a
// number of positions so that the window waits a few seconds per level at most. A position
// costs more with a wider floor and far more with more items (the lower bound matches every
// item with a place), so the positions allowed shrink as floor + items³ grows. Our own levels
// need at most 39 million of these units; the wide rooms with up to 20 items we measured took
// at most 2.6 s of processor time each.
constexpr size_t SearchUnits = 64'000'000;
constexpr size_t MostPositions = 200'000;

// The step limit of an imported level: the fewest moves when the solver proves them in time,
// otherwise that of a level nobody has solved.
int32_t provenLimit(const Level& level) {
  size_t items = 0;
  for (const int32_t cell : level.cells) items += holdsItem(cell) ? 1 : 0;
  const std::vector<char> reached = levels::reachableFromMan(level);
  const auto floor = static_cast<size_t>(std::count(reached.begin(), reached.end(), 1));
  const size_t cost = std::max<size_t>(floor + items * items * items, 1);
  levels::SolverLimits limits;
  limits.moveSearchPositions = std::min(MostPositions, SearchUnits / cost);
  limits.pushSearchPositions = 0;
  limits.greedySearchPositions = 0;
  const levels::Solution solution = levels::solve(level, limits);
  if (solution.status != levels::SolveStatus::kSolved ||
      solution.optimality != levels::Optimality::kMoves) {
    return UnprovenLimit;
  }
  // A level solved as it stands still takes one step: the first step past a limit of 0 fails.
  return std::max(solution.moves, 1);
}

// Level numbers as short runs: M54.mzf 〜 M56.mzf、M58.mzf
QString numberRuns(const std::vector<int32_t>& numbers) {
  QStringList runs;
  for (size_t i = 0; i < numbers.size();) {
    size_t end = i;
    while (end + 1 < numbers.size() && numbers[end + 1] == numbers[end] + 1) ++end;
    const QString first = QStringLiteral("M%1.mzf").arg(numbers[i]);
    runs << (end == i ? first : first + QStringLiteral(" 〜 M%1.mzf").arg(numbers[end]));
    i = end + 1;
  }
  return runs.join(QStringLiteral("、"));
}

// The wait cursor while the solver works.
class Busy {
 public:
  Busy() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~Busy() { QGuiApplication::restoreOverrideCursor(); }
  Busy(const Busy&) = delete;
  Busy& operator=(const Busy&) = delete;
};

}  // namespace

bool Tban::startCollectionLevel(const std::string& text, const QString& source) {
  const std::vector<CollectionEntry> found = readCollection(text);
  if (found.empty()) {
    throw GameError(
        QStringLiteral(
            "%1 には迷路がありません。迷路ファイルでも、迷路を集めたテキストでもありません")
            .arg(source));
  }
  size_t pick = 0;
  if (found.size() > 1) {
    QStringList lines;
    for (const CollectionEntry& entry : found) lines << listLine(entry);
    const std::optional<int> answer =
        lists().chooseLine(QStringLiteral("%1 には %2 面の迷路があります。遊ぶ迷路を選んでください")
                               .arg(QFileInfo(source).fileName(), QString::number(found.size())),
                           lines);
    if (!answer || *answer < 0 || static_cast<size_t>(*answer) >= found.size()) return false;
    pick = static_cast<size_t>(*answer);
  }
  const CollectionEntry& chosen = found[pick];
  if (!chosen.level) {
    throw GameError(
        QStringLiteral("%1 の %2（%3 行目）は遊べません: %4")
            .arg(source, entryLabel(chosen), QString::number(chosen.line), chosen.reason));
  }
  storeCollectionLevel(
      std::make_shared<const MazeText>(levels::toMazeText(*chosen.level, MazeNo, UnprovenLimit)));
  collectionSource_ = QFileInfo(source).fileName();
  collectionLevel_ = entryLabel(chosen);
  collectionTitle_ = chosen.title;
  return true;
}

void Tban::storeCollectionLevel(std::shared_ptr<const MazeText> level) {
  // The level keeps the current number, so the number shown and the arrows stay where they are.
  MazeText start = *level;
  start.number = MazeNo;
  storeMaze(start);
  collectionStart_ = std::move(level);
  HeaderValue = start.first;
  StepLimit = start.second;
  ItemCount = static_cast<int32_t>(std::count(start.cells.begin(), start.cells.end(), CellItem));
}

void Tban::showCollection() {
  CollectionInfo->setVisible(playingCollection());
  if (!playingCollection()) return;
  CollectionInfo->setText(
      QStringLiteral("コレクションの迷路: %1\n%2").arg(collectionSource_, collectionLevel_));
}

void Tban::TorikomiClick() {
  const std::optional<QString> chosen = files().openCollection(QString());
  if (!chosen) return;  // a cancelled dialog writes nothing
  const std::string text = readChosenFile(*chosen);
  if (levels::looksLikeLevelFile(text)) {
    throw GameError(QStringLiteral("%1 は迷路ファイルです。取り込めるのは迷路を集めたテキストです。"
                                   "迷路ファイルは「ゲーム指名」で開けます")
                        .arg(*chosen));
  }
  const std::vector<CollectionEntry> found = readCollection(text);
  const QString name = QFileInfo(*chosen).fileName();
  if (found.empty()) throw GameError(QStringLiteral("%1 には迷路がありません").arg(*chosen));

  const Busy busy;
  QStringList refused;  // what is wrong with each refused level
  std::vector<int32_t> written;
  int proven = 0;
  int unwritten = 0;
  bool writeFailed = false;
  for (const CollectionEntry& entry : found) {
    if (!entry.level) {
      refused << faultText(entry);
      continue;
    }
    if (writeFailed) {
      ++unwritten;
      continue;
    }
    const int32_t limit = provenLimit(*entry.level);
    const int32_t number = freeLevelNumber();
    try {
      writeTextFileAtomic(levelPath(number),
                          formatMazeText(levels::toMazeText(*entry.level, number, limit)));
    } catch (const GameError& error) {
      // A full disk or a read-only folder: what is written stays, the rest is not tried.
      notify(error.message());
      writeFailed = true;
      ++unwritten;
      continue;
    }
    written.push_back(number);
    proven += limit == UnprovenLimit ? 0 : 1;
  }
  // The arrows reach the new levels, as they reach a new level of the editor.
  if (!written.empty()) LevelCount = std::max(LevelCount, written.back());

  const qsizetype refusedCount = refused.size();
  if (refusedCount > 0) {
    // A long list would not fit a message box.
    constexpr qsizetype Listed = 20;
    if (refusedCount > Listed) {
      refused = refused.mid(0, Listed);
      refused << QStringLiteral("ほか %1 面").arg(refusedCount - Listed);
    }
    notify(QStringLiteral("%1 の次の迷路は取り込めませんでした（ファイルは書いていません）:\n%2")
               .arg(name, refused.join(QLatin1Char('\n'))));
  }
  QString told;
  if (written.empty()) {
    told = QStringLiteral("%1 から書いた迷路はありません。").arg(name);
  } else {
    const auto count = static_cast<int>(written.size());
    told =
        QStringLiteral("%1 の迷路 %2 面を、迷路ファイルとして %3 に書きました: %4。\n")
            .arg(name, QString::number(count), Dir(QStringLiteral("\\DATA")), numberRuns(written));
    if (proven == count) {
      told += QStringLiteral("最大歩数は、どれも求まった最短手数です。");
    } else if (proven == 0) {
      told += QStringLiteral("最短手数は求まらなかったので、最大歩数はどれも %1 です。")
                  .arg(UnprovenLimit);
    } else {
      told +=
          QStringLiteral("最大歩数は、最短手数が求まった %1 面はその手数、ほかの %2 面は %3 です。")
              .arg(proven)
              .arg(count - proven)
              .arg(UnprovenLimit);
    }
  }
  if (refusedCount > 0) {
    told += QStringLiteral("\n取り込めなかった迷路: %1 面。").arg(refusedCount);
  }
  if (unwritten > 0) told += QStringLiteral("\n書けなかった迷路: %1 面。").arg(unwritten);
  inform(told);
}

}  // namespace boxyard
