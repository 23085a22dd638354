// Importing a collection: every good level written as a level file of its own, in the
// collection's order. The step limits are proven on worker threads while the window goes on
// drawing and ticking; a dialog shows how far the import has come and lets the player stop it.
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QObject>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "app/tban.h"
#include "game/format/maze_text.h"
#include "game/levels/import_limit.h"
#include "game/levels/maze_convert.h"
#include "platform/game_error.h"
#include "platform/text_file.h"
#include "records/clock_text.h"
#include "records/collection_read.h"
#include "records/limit_pool.h"

namespace boxyard {
namespace {

using levels::ImportLimit;
using levels::LimitSource;

// The wall-clock time each level's solve may take: the budget our solver is measured and tuned
// for, and the one the help for the next move has. Most levels are settled in a fraction of it;
// a thousand levels that all need it take under an hour and a half on two cores, with the
// window free meanwhile, and a level not proven in it still gets the best solution found.
constexpr std::chrono::seconds ProofBudget{10};

// The window's thread writes the levels that have arrived for this long at a time, then lets
// it draw and tick before it goes on.
constexpr qint64 WriteSliceMs = 20;

// How often the time in the dialog is brought up to date.
constexpr int ClockMs = 250;

// What became of the good levels.
struct Outcome {
  std::vector<int32_t> written;
  int proven = 0;          // limits from the proven fewest moves
  int found = 0;           // from a solution found in the time
  int none = 0;            // no solution: the limit of an unsolved level
  int notWritten = 0;      // left after a write failed
  int notProven = 0;       // left when the import was cancelled
  bool cancelled = false;  // by the player, or by the application quitting
  QStringList faults;      // levels whose proof failed, with the reason
  QStringList notices;     // write failures, in the game's words
};

// One import: starts the workers, writes each level as its limit arrives, in the collection's
// order, and ends when every level is written or, after a cancel or a write failure, when the
// workers have stopped.
class ImportRun {
 public:
  // Writes a level under the next free number and gives the number; throws GameError.
  using Write = std::function<int32_t(const levels::Level&, int32_t limit)>;

  ImportRun(std::vector<const CollectionEntry*> levels, QString name, ProgressDialog& dialog,
            levels::ImportProver prover, Write write)
      : levels_(std::move(levels)),
        name_(std::move(name)),
        dialog_(dialog),
        prover_(std::move(prover)),
        write_(std::move(write)) {}
  ImportRun(const ImportRun&) = delete;
  ImportRun& operator=(const ImportRun&) = delete;
  ~ImportRun() = default;

  // Runs the import in an event loop of its own, so the window goes on meanwhile.
  Outcome exec() {
    elapsed_.start();
    std::vector<levels::Level> boards;
    boards.reserve(levels_.size());
    for (const CollectionEntry* entry : levels_) boards.push_back(*entry->level);
    pool_ = std::make_unique<LimitPool>(std::move(boards), prover_, ProofBudget, limitWorkers(),
                                        [this] { wake(); });
    dialog_.open(
        QStringLiteral("コレクションの取り込み"),
        QStringLiteral("%1 の迷路 %2 面を迷路ファイルにしています。最大歩数を決めるため、"
                       "1 面につき %3 秒まで最短手数を調べます。")
            .arg(name_, QString::number(levels_.size()), QString::number(ProofBudget.count())),
        [this] { cancel(); });
    show();
    QObject::connect(&clock_, &QTimer::timeout, &context_, [this] { show(); });
    clock_.start(ClockMs);
    if (!over_) loop_.exec();
    clock_.stop();
    if (!over_) {
      // The loop also ends when the application quits: what is under way stops here.
      outcome_.cancelled = true;
      stop();
    }
    pool_.reset();
    dialog_.close();
    // The level a write failed on and those after it, or those a cancel left.
    const int left = static_cast<int>(levels_.size() - next_);
    if (outcome_.notWritten > 0) {
      outcome_.notWritten = left;
    } else {
      outcome_.notProven = left;
    }
    return std::move(outcome_);
  }

 private:
  // On a worker thread: the window's thread takes what has arrived, once for any number of news.
  void wake() {
    if (woken_.exchange(true)) return;
    QMetaObject::invokeMethod(
        &context_, [this] { take(); }, Qt::QueuedConnection);
  }

  // Writes the levels whose limits have arrived, in order, for a slice of time at most.
  void take() {
    woken_.store(false);
    QElapsedTimer slice;
    slice.start();
    while (!stopping_ && next_ < levels_.size()) {
      const std::optional<LimitPool::Result> result = pool_->result(next_);
      if (!result) break;
      ImportLimit limit = result->limit;
      // Only our cancel stops a level: a proof that stopped on its own, or failed, proved nothing.
      if (!result->fault.empty() || limit.source == LimitSource::kCancelled) {
        limit = {LimitSource::kNone, 0, levels::kUnsolvedLimit};
      }
      if (!write(limit)) break;
      if (!result->fault.empty()) {
        outcome_.faults << QStringLiteral("%1: %2").arg(entryLabel(*levels_[next_]),
                                                        QString::fromStdString(result->fault));
      }
      ++next_;
      if (slice.elapsed() >= WriteSliceMs) {
        wake();
        break;
      }
    }
    show();
    endWhenDone();
  }

  // Writes level next_; false when the write failed, which stops the import.
  bool write(const ImportLimit& limit) {
    QString fault;
    try {
      outcome_.written.push_back(write_(*levels_[next_]->level, limit.limit));
    } catch (const GameError& error) {
      fault = error.message();
    } catch (const std::exception& error) {
      fault = QStringLiteral("内部エラー: %1").arg(QString::fromUtf8(error.what()));
    }
    if (!fault.isEmpty()) {
      // A full disk or a read-only folder: what is written stays, the rest is not tried.
      outcome_.notices << fault;
      outcome_.notWritten = 1;
      stop();
      return false;
    }
    switch (limit.source) {
      case LimitSource::kProven:
        ++outcome_.proven;
        break;
      case LimitSource::kFound:
        ++outcome_.found;
        break;
      case LimitSource::kNone:
      case LimitSource::kCancelled:
        ++outcome_.none;
        break;
    }
    return true;
  }

  // The player asks to stop: nothing more is written, and the workers stop.
  void cancel() {
    if (stopping_ || over_) return;
    outcome_.cancelled = true;
    stop();
    // The workers may all have ended already: the loop must still hear of it.
    wake();
  }

  void stop() {
    stopping_ = true;
    if (pool_) pool_->cancel();
  }

  void endWhenDone() {
    if (over_) return;
    if (next_ == levels_.size() || (stopping_ && pool_->idle())) {
      over_ = true;
      loop_.quit();
    }
  }

  void show() {
    if (over_) return;
    Progress progress;
    progress.done = static_cast<int>(next_);
    progress.total = static_cast<int>(levels_.size());
    if (stopping_) {
      progress.now = outcome_.cancelled ? QStringLiteral("取り消しています…")
                                        : QStringLiteral("書けなかったので、止めています…");
    } else if (next_ < levels_.size()) {
      const size_t busy = pool_->busyCount();
      const size_t shown = std::max(pool_->firstBusy().value_or(next_), next_);
      progress.now = QStringLiteral("最短手数を調べています: %1").arg(entryLabel(*levels_[shown]));
      if (busy > 1) progress.now += QStringLiteral("（ほか %1 面も同時に）").arg(busy - 1);
    }
    const auto seconds = static_cast<int32_t>(elapsed_.elapsed() / 1000);
    progress.tally = QStringLiteral("%1 / %2 面を書きました　経過時間 %3")
                         .arg(progress.done)
                         .arg(progress.total)
                         .arg(elapsedText(seconds));
    dialog_.show(progress);
  }

  const std::vector<const CollectionEntry*> levels_;
  const QString name_;
  ProgressDialog& dialog_;
  const levels::ImportProver prover_;
  const Write write_;
  Outcome outcome_;
  size_t next_ = 0;        // the next level to write
  bool stopping_ = false;  // cancelled, or a write failed: nothing more is written
  bool over_ = false;      // the loop has been told to end
  QElapsedTimer elapsed_;
  QEventLoop loop_;
  QObject context_;  // where the workers' news is taken, on the window's thread
  QTimer clock_;
  std::atomic<bool> woken_{false};
  std::unique_ptr<LimitPool> pool_;  // last: its workers end before anything they use goes
};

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

// A list for a message box: a long one would not fit.
QString shortList(QStringList lines) {
  constexpr qsizetype Listed = 20;
  const qsizetype count = lines.size();
  if (count > Listed) {
    lines = lines.mid(0, Listed);
    lines << QStringLiteral("ほか %1 面").arg(count - Listed);
  }
  return lines.join(QLatin1Char('\n'));
}

// How the limits of the written levels were set, kind by kind.
QString limitLines(const Outcome& outcome) {
  QStringList lines{QStringLiteral("最大歩数の決め方:")};
  if (outcome.proven > 0) {
    lines
        << QStringLiteral("　最短手数の 1.5 倍（10 歩単位に切り上げ）: %1 面").arg(outcome.proven);
  }
  if (outcome.found > 0) {
    lines << QStringLiteral("　見つかった解（最短とは限りません）の手数の 1.5 倍: %1 面")
                 .arg(outcome.found);
  }
  if (outcome.none > 0) {
    lines << QStringLiteral("　解が見つからなかったので %1: %2 面")
                 .arg(levels::kUnsolvedLimit)
                 .arg(outcome.none);
  }
  return lines.join(QLatin1Char('\n'));
}

}  // namespace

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

  QStringList refused;  // what is wrong with each refused level
  std::vector<const CollectionEntry*> good;
  for (const CollectionEntry& entry : found) {
    if (entry.level) {
      good.push_back(&entry);
    } else {
      refused << faultText(entry);
    }
  }
  Outcome outcome;
  if (!good.empty()) {
    // A walk under way would go on moving the man under the dialog.
    stopWalk();
    WidgetProgressDialog shown(this);
    ProgressDialog& dialog = platform_.progress ? *platform_.progress : shown;
    const levels::ImportProver prover =
        platform_.prover ? platform_.prover : levels::ImportProver(levels::proveImportLimit);
    ImportRun run(std::move(good), name, dialog, prover,
                  [this](const levels::Level& level, int32_t limit) {
                    const int32_t number = freeLevelNumber();
                    writeTextFileAtomic(levelPath(number),
                                        formatMazeText(levels::toMazeText(level, number, limit)));
                    return number;
                  });
    outcome = run.exec();
  }
  // The arrows reach the new levels, as they reach a new level of the editor.
  if (!outcome.written.empty()) LevelCount = std::max(LevelCount, outcome.written.back());

  for (const QString& notice : outcome.notices) notify(notice);
  if (!refused.isEmpty()) {
    notify(QStringLiteral("%1 の次の迷路は取り込めませんでした（ファイルは書いていません）:\n%2")
               .arg(name, shortList(refused)));
  }
  if (!outcome.faults.isEmpty()) {
    notify(QStringLiteral(
               "%1 の次の迷路は最短手数を調べられなかったので、最大歩数を %2 にしました:\n%3")
               .arg(name, QString::number(levels::kUnsolvedLimit), shortList(outcome.faults)));
  }

  QString told = outcome.cancelled ? QStringLiteral("取り込みを取り消しました。\n") : QString();
  if (outcome.written.empty()) {
    told += QStringLiteral("%1 から書いた迷路はありません。").arg(name);
  } else {
    told += QStringLiteral("%1 の迷路 %2 面を、迷路ファイルとして %3 に書きました: %4。\n")
                .arg(name, QString::number(outcome.written.size()), Dir(QStringLiteral("\\DATA")),
                     numberRuns(outcome.written)) +
            limitLines(outcome);
  }
  if (!refused.isEmpty()) {
    told += QStringLiteral("\n取り込めなかった迷路: %1 面。").arg(refused.size());
  }
  if (outcome.notProven > 0) {
    told += QStringLiteral("\n取り消したので書かなかった迷路: %1 面。").arg(outcome.notProven);
  }
  if (outcome.notWritten > 0) {
    told += QStringLiteral("\n書けなかった迷路: %1 面。").arg(outcome.notWritten);
  }
  inform(told);
}

}  // namespace boxyard
