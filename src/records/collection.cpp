// Collections of levels in the text players exchange (XSB): one level picked and played at
// once, or every level written as a level file of its own.
#include <QFileInfo>
#include <QGuiApplication>
#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>
#include <vector>

#include "app/tban.h"
#include "game/format/maze_text.h"
#include "game/levels/level_rules.h"
#include "game/levels/maze_convert.h"
#include "game/levels/outside.h"
#include "game/levels/solver.h"
#include "game/levels/text_input.h"
#include "game/levels/xsb.h"
#include "platform/game_error.h"
#include "platform/text_file.h"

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

// A level of the collection: the board when it keeps every rule, otherwise why not.
struct Entry {
  int index = 0;
  std::string title;
  int width = 0;
  int height = 0;
  std::optional<Level> level;
  int line = 0;    // the line at fault
  QString reason;  // why the level is refused
};

// A title from the player's text, safe to show: no control characters, not too long.
QString shownTitle(const std::string& title) {
  QString shown = QString::fromUtf8(title);
  for (QChar& c : shown) {
    if (c.category() == QChar::Other_Control) c = QLatin1Char(' ');
  }
  shown = shown.simplified();
  return shown.size() > 40 ? shown.left(40) + QStringLiteral("…") : shown;
}

QString label(const Entry& entry) {
  const QString title = shownTitle(entry.title);
  if (title.isEmpty()) return QStringLiteral("%1 番目の迷路").arg(entry.index);
  return QStringLiteral("%1 番目の迷路「%2」").arg(QString::number(entry.index), title);
}

// The text's lines as the collection reader counts them, after a byte-order mark.
std::vector<std::string_view> sourceLines(std::string_view text) {
  return levels::textLines(levels::withoutByteOrderMark(text));
}

// A character of the player's text as a message shows it: printable ones in quotes, the rest
// by their code. `from` starts at the character.
QString shownCharacter(std::string_view from) {
  const auto byte = static_cast<unsigned char>(from.front());
  if (byte == '\t') return QStringLiteral("（タブ）");
  if (byte < 0x20 || byte == 0x7F) {
    return QStringLiteral("（文字コード %1）").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
  }
  if (byte < 0x80) return QStringLiteral("「%1」").arg(QLatin1Char(static_cast<char>(byte)));
  // One character of UTF-8, when it is one; a text in another encoding shows its first byte.
  const QString decoded =
      QString::fromUtf8(from.data(), static_cast<qsizetype>(std::min<size_t>(from.size(), 4)));
  if (!decoded.isEmpty() && decoded.front() != QChar::ReplacementCharacter) {
    const int length = decoded.front().isHighSurrogate() ? 2 : 1;
    return QStringLiteral("「%1」").arg(decoded.left(length));
  }
  return QStringLiteral("（文字コード %1）").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
}

// Why the reader refused the board that has `line`: the line is too wide, holds a character
// that is no cell, or is a row beyond the grid.
QString readFault(const std::vector<std::string_view>& lines, int line, int firstLine) {
  const std::string_view text = line >= 1 && static_cast<size_t>(line) <= lines.size()
                                    ? levels::trimRight(lines[static_cast<size_t>(line) - 1])
                                    : std::string_view();
  if (text.size() > static_cast<size_t>(MaxLevelSide)) {
    return QStringLiteral("横が %1 マスあります（%2 マスまでです）")
        .arg(text.size())
        .arg(MaxLevelSide);
  }
  for (size_t x = 0; x < text.size(); ++x) {
    if (!cellCode(text[x])) {
      return QStringLiteral("迷路に使えない文字%1があります（%2 文字目）")
          .arg(shownCharacter(text.substr(x)), QString::number(x + 1));
    }
  }
  if (line - firstLine >= MaxLevelSide) {
    return QStringLiteral("縦が %1 マスを超えています").arg(MaxLevelSide);
  }
  return {};
}

// Why the rules refuse the level, in the player's words.
QString ruleFault(const levels::RuleFault& fault, const Level& level) {
  switch (fault.kind) {
    case levels::RuleBreak::TooLarge:
      return QStringLiteral("%1 × %2 マスで、%3 × %3 マスを超えています")
          .arg(level.width)
          .arg(level.height)
          .arg(MaxLevelSide);
    case levels::RuleBreak::SecondMan:
      return QStringLiteral("人が %1 人います").arg(fault.men);
    case levels::RuleBreak::NoMan:
      return QStringLiteral("人がいません");
    case levels::RuleBreak::NoItem:
      return QStringLiteral("荷物がありません");
    case levels::RuleBreak::ItemsAndPlaces:
      return QStringLiteral("荷物が %1 個、格納置場が %2 か所あり、数が合いません")
          .arg(fault.items)
          .arg(fault.places);
    case levels::RuleBreak::NotClosed:
      return QStringLiteral("壁で囲まれていません（%1 文字目から盤の外へ出られます）")
          .arg(fault.column);
  }
  return {};
}

// Every level of the collection, each either good or with the line at fault and the reason.
std::vector<Entry> readCollection(const std::string& text) {
  const std::vector<std::string_view> lines = sourceLines(text);
  std::vector<Entry> found;
  for (levels::XsbEntry& read : levels::readXsbCollection(text)) {
    Entry entry;
    entry.index = read.index;
    entry.title = read.level.title;
    entry.width = read.level.width;
    entry.height = read.level.height;
    if (read.error) {
      entry.line = read.error->line();
      entry.reason = readFault(lines, entry.line, read.level.firstLine);
      // A fault we have no words for yet still names the level and the line.
      if (entry.reason.isEmpty()) {
        entry.reason =
            QStringLiteral("遊べない迷路です（%1）").arg(QString::fromUtf8(read.error->what()));
      }
    } else if (const auto fault = levels::findRuleFault(read.level)) {
      entry.line = fault->line;
      entry.reason = ruleFault(*fault, read.level);
    } else {
      // Floor outside the walls would be drawn as floor: it becomes wall, as in our levels.
      entry.level = levels::wallInOutside(std::move(read.level));
    }
    found.push_back(std::move(entry));
  }
  return found;
}

// Every piece is put in at once: a title may hold a % sign.
QString faultText(const Entry& entry) {
  return QStringLiteral("%1（%2 行目）: %3")
      .arg(label(entry), QString::number(entry.line), entry.reason);
}

// The line of the level list: number and title, then the size, or why it cannot be played.
QString listLine(const Entry& entry) {
  const QString title = shownTitle(entry.title);
  QString line = QString::number(entry.index);
  if (!title.isEmpty()) line += QStringLiteral("　") + title;
  if (!entry.level) return line + QStringLiteral("　（遊べません: %1）").arg(entry.reason);
  return line + QStringLiteral("　（%1 × %2）").arg(entry.width).arg(entry.height);
}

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

bool Tban::startCollectionLevel(const std::string& text) {
  const std::vector<Entry> found = readCollection(text);
  if (found.empty()) {
    throw GameError(
        QStringLiteral(
            "%1 には迷路がありません。迷路ファイルでも、迷路を集めたテキストでもありません")
            .arg(FileName));
  }
  size_t pick = 0;
  if (found.size() > 1) {
    QStringList lines;
    for (const Entry& entry : found) lines << listLine(entry);
    const std::optional<int> answer =
        lists().chooseLine(QStringLiteral("%1 には %2 面の迷路があります。遊ぶ迷路を選んでください")
                               .arg(QFileInfo(FileName).fileName(), QString::number(found.size())),
                           lines);
    if (!answer || *answer < 0 || static_cast<size_t>(*answer) >= found.size()) return false;
    pick = static_cast<size_t>(*answer);
  }
  const Entry& chosen = found[pick];
  if (!chosen.level) {
    throw GameError(QStringLiteral("%1 の %2（%3 行目）は遊べません: %4")
                        .arg(FileName, label(chosen), QString::number(chosen.line), chosen.reason));
  }
  storeCollectionLevel(
      std::make_shared<const MazeText>(levels::toMazeText(*chosen.level, MazeNo, UnprovenLimit)));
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

void Tban::TorikomiClick() {
  const std::optional<QString> chosen = files().openCollection(QString());
  if (!chosen) return;  // a cancelled dialog writes nothing
  const std::string text = readChosenFile(*chosen);
  if (levels::looksLikeLevelFile(text)) {
    throw GameError(QStringLiteral("%1 は迷路ファイルです。取り込めるのは迷路を集めたテキストです。"
                                   "迷路ファイルは「ゲーム指名」で開けます")
                        .arg(*chosen));
  }
  const std::vector<Entry> found = readCollection(text);
  const QString name = QFileInfo(*chosen).fileName();
  if (found.empty()) throw GameError(QStringLiteral("%1 には迷路がありません").arg(*chosen));

  const Busy busy;
  QStringList refused;  // what is wrong with each refused level
  std::vector<int32_t> written;
  int proven = 0;
  int unwritten = 0;
  bool writeFailed = false;
  for (const Entry& entry : found) {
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
