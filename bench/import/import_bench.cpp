// The import of a collection through the real window, as a player starts it from the menu: how
// many levels a second it writes, and the longest the window's event loop waits between two
// turns meanwhile (a 1 ms timer notes the gap between its ticks; none should exceed 50 ms).
// Then a cancel in the middle of proofs that take the whole budget: how long the workers take
// to stop.
//
// Usage: [BENCH_TRACE=1] bench_import [--levels N] [--seed S] [--repeat R]
//   N levels (200) made by the level generator from seed S (1), tier after tier, written R times
//   (1) as one XSB collection in a fresh game folder and imported with the solver and the
//   progress dialog: --repeat 5 imports 1,000 levels without the wait to make them.
//   BENCH_TRACE=1 lists each pause over 50 ms with the processor time the window took in it.
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QRegularExpression>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "game/levels/xsb.h"
#include "levels/generator/candidate.h"
#include "levels/generator/tiers.h"
#include "platform/progress_dialog.h"
#include "records/limit_pool.h"
#include "support/fake_player.h"
#include "support/game_folder.h"

namespace boxyard {
namespace {

using Clock = std::chrono::steady_clock;
using Millis = std::chrono::duration<double, std::milli>;

// N levels from the generator, the tiers of our own levels in turn, each the hardest candidate
// of its room. Rooms are made on every core, a batch at a time, and taken in their order.
std::string generatedCollection(int count, uint64_t seed) {
  const unsigned threads = limitWorkers();
  std::string xsb;
  int made = 0;
  for (uint64_t first = 0; made < count; first += threads) {
    std::vector<std::optional<levels::Level>> batch(threads);
    std::vector<std::thread> makers;
    for (unsigned t = 0; t < threads; ++t) {
      makers.emplace_back([&batch, t, first, seed] {
        const uint64_t room = first + t;
        const levels::Tier& tier = levels::kTiers[room % std::size(levels::kTiers)];
        const std::vector<levels::Candidate> found =
            levels::generateCandidates(tier, seed * 1'000'003 + room);
        if (found.empty()) return;
        batch[t] = std::max_element(found.begin(), found.end(), [](const auto& a, const auto& b) {
                     return a.difficulty() < b.difficulty();
                   })->level;
      });
    }
    for (std::thread& maker : makers) maker.join();
    for (const std::optional<levels::Level>& level : batch) {
      if (!level || made == count) continue;
      ++made;
      xsb += "Title: G" + std::to_string(made) + "\n" + levels::writeXsbBoard(*level) + "\n";
    }
  }
  return xsb;
}

// Open rooms with many items: the solver proves none of them within its budget, so a cancel
// finds every worker deep in a search.
std::string hardCollection(int count) {
  std::string xsb;
  for (int n = 0; n < count; ++n) {
    std::vector<std::string> rows(14, "#" + std::string(22, ' ') + "#");
    rows.front() = rows.back() = std::string(24, '#');
    for (int i = 0; i < 14; ++i) {
      rows[static_cast<size_t>(2 + (i * 5 + n) % 10)][static_cast<size_t>(3 + (i * 7) % 18)] = '$';
    }
    for (int i = 0; i < 14; ++i) {
      char& cell =
          rows[static_cast<size_t>(1 + (i * 3) % 12)][static_cast<size_t>(1 + (i * 5 + n) % 22)];
      cell = cell == '$' ? '*' : '.';  // a place under an item holds both
    }
    rows[12][21] = '@';
    std::string board;
    for (std::string& row : rows) board += row + "\n";
    xsb += "Title: H" + std::to_string(n + 1) + "\n" + board + "\n";
  }
  return xsb;
}

// Notes the longest gap between two ticks of a 1 ms timer: how long the event loop was away.
class PauseMeter {
 public:
  PauseMeter() {
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      const Clock::time_point now = Clock::now();
      const Millis gap = now - last_;
      const Millis busy = threadTime() - lastBusy_;
      last_ = now;
      lastBusy_ = threadTime();
      longestBusy_ = std::max(longestBusy_, busy);
      longest_ = std::max(longest_, gap);
      if (gap > Millis(50)) {
        ++over50_;
        if (std::getenv("BENCH_TRACE") != nullptr) {
          std::printf("    pause %.1f ms at %.1f ms, %.1f ms of it on the processor\n", gap.count(),
                      Millis(now - first_).count(), busy.count());
        }
      }
      ++ticks_;
    });
  }
  void start() {
    last_ = first_ = Clock::now();
    lastBusy_ = threadTime();
    timer_.start(1);
  }
  void stop() { timer_.stop(); }
  [[nodiscard]] Millis longest() const { return longest_; }
  [[nodiscard]] int over50() const { return over50_; }
  // The most processor time the window's thread spent between two ticks: its own work, where
  // a pause may also be time the system gave to other programs.
  [[nodiscard]] Millis longestBusy() const { return longestBusy_; }
  [[nodiscard]] int ticks() const { return ticks_; }

 private:
  QTimer timer_;
  static Millis threadTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return Millis(static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6);
  }

  Clock::time_point last_;
  Clock::time_point first_;
  Millis lastBusy_{0};
  Millis longestBusy_{0};
  Millis longest_{0};
  int over50_ = 0;
  int ticks_ = 0;
};

// The real dialog, watched: when it opened and closed, what it showed last, and a cancel once
// the import has run for `cancelAfter`.
class WatchedDialog : public ProgressDialog {
 public:
  explicit WatchedDialog(QWidget* parent) : real_(parent) {}
  void open(const QString& title, const QString& heading, std::function<void()> cancel) override {
    opened = Clock::now();
    cancel_ = cancel;
    real_.open(title, heading, std::move(cancel));
    if (cancelAfter) {
      timer_.setSingleShot(true);
      QObject::connect(&timer_, &QTimer::timeout, [this] {
        cancelled = Clock::now();
        cancel_();
      });
      timer_.start(static_cast<int>(cancelAfter->count()));
    }
  }
  void show(const Progress& progress) override {
    last = progress;
    real_.show(progress);
  }
  void close() override {
    closed = Clock::now();
    timer_.stop();
    real_.close();
  }

  std::optional<std::chrono::milliseconds> cancelAfter;
  Clock::time_point opened;
  Clock::time_point closed;
  std::optional<Clock::time_point> cancelled;
  Progress last;

 private:
  WidgetProgressDialog real_;
  std::function<void()> cancel_;
  QTimer timer_;
};

// Hands the window's calls on to a dialog made after the window.
struct Forward : ProgressDialog {
  void open(const QString& title, const QString& heading, std::function<void()> cancel) override {
    to->open(title, heading, std::move(cancel));
  }
  void show(const Progress& progress) override { to->show(progress); }
  void close() override { to->close(); }
  std::shared_ptr<WatchedDialog> to;
};

struct Run {
  QString told;
  std::optional<QString> error;
  std::shared_ptr<WatchedDialog> dialog;
  PauseMeter meter;
};

// Imports `xsb` from the menu, started from inside the event loop as a player's click is.
void importOnce(const std::string& xsb, Run& run,
                std::optional<std::chrono::milliseconds> cancelAfter = {}) {
  test::GameFolder folder;
  folder.writeLevel(1, test::levelText({"#####", "#@$.#", "#####"}, 40, 1));
  folder.writeFile(QStringLiteral("bench.xsb"), xsb);
  test::FakePlayers players;
  Platform platform = players.platform();
  platform.showInfo = [&run](const QString& text) { run.told = text; };
  // The platform is given at the window's creation, the dialog's parent only after it.
  auto forward = std::make_shared<Forward>();
  platform.progress = forward;
  test::Game game(folder, std::move(platform));
  game->show();
  run.dialog = std::make_shared<WatchedDialog>(game.window.get());
  run.dialog->cancelAfter = cancelAfter;
  forward->to = run.dialog;
  game.chooser->answers.push_back(folder.file(QStringLiteral("bench.xsb")));
  // The window is drawn first, then the meter starts, then the player picks the command.
  QEventLoop loop;
  QTimer settle;
  settle.setSingleShot(true);
  QTimer start;
  start.setSingleShot(true);
  QObject::connect(&settle, &QTimer::timeout, [&] {
    run.meter.start();
    start.start(20);
  });
  QObject::connect(&start, &QTimer::timeout, [&] {
    game->menuItem(QStringLiteral("Torikomi"))->trigger();
    loop.quit();
  });
  settle.start(500);
  loop.exec();
  run.meter.stop();
  if (!game.errors->isEmpty()) run.error = game.errors->join(QLatin1Char('\n'));
}

int count(const QString& told, const QString& pattern) {
  const QRegularExpressionMatch match = QRegularExpression(pattern).match(told);
  return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// The process's peak resident memory since it started, or since the last reset; `reset` starts
// it again from what is resident now.
double peakMiB(bool reset) {
  if (reset) {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
  }
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
  }
  return 0;
}

// How the limits were set, from the message the import ends with.
void printLimits(const QString& told) {
  std::printf("  limits: %d proven, %d from a solution found, %d without a solution (999)\n",
              count(told, QStringLiteral("切り上げ）: (\\d+) 面")),
              count(told, QStringLiteral("手数の 1.5 倍: (\\d+) 面")),
              count(told, QStringLiteral("ので 999: (\\d+) 面")));
}

}  // namespace
}  // namespace boxyard

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("boxyard"));
  int levels = 200;
  uint64_t seed = 1;
  int repeat = 1;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--levels") {
      levels = std::max(1, std::atoi(argv[i + 1]));
    } else if (option == "--seed") {
      seed = std::strtoull(argv[i + 1], nullptr, 10);
    } else if (option == "--repeat") {
      repeat = std::max(1, std::atoi(argv[i + 1]));
    } else {
      std::fprintf(stderr, "usage: bench_import [--levels N] [--seed S] [--repeat R]\n");
      return 2;
    }
  }
  using namespace boxyard;
  std::printf("workers: %u (one per core, as memory allows)\n", limitWorkers());

  QElapsedTimer made;
  made.start();
  const std::string once = generatedCollection(levels, seed);
  std::string xsb;
  for (int r = 0; r < repeat; ++r) xsb += once;
  std::printf("generated %d levels from seed %llu in %.1f s\n", levels,
              static_cast<unsigned long long>(seed), static_cast<double>(made.elapsed()) / 1000.0);
  if (repeat > 1) std::printf("the collection holds them %d times over\n", repeat);
  levels *= repeat;

  Run whole;
  importOnce(xsb, whole);
  if (whole.error) std::printf("errors:\n%s\n", whole.error->toStdString().c_str());
  const double seconds =
      std::chrono::duration<double>(whole.dialog->closed - whole.dialog->opened).count();
  const int written = whole.dialog->last.done;
  std::printf("import: %d of %d levels written in %.2f s: %.1f levels/s\n", written, levels,
              seconds, written / seconds);
  printLimits(whole.told);
  std::printf(
      "  event loop: longest pause %.1f ms, %d pauses over 50 ms, %d ticks of 1 ms; the window's "
      "thread worked at most %.1f ms between two ticks\n",
      whole.meter.longest().count(), whole.meter.over50(), whole.meter.ticks(),
      whole.meter.longestBusy().count());

  // One level per worker that the solver cannot finish: every worker spends the whole budget,
  // and the peak memory of the process meanwhile shows what that costs.
  Run full;
  const double before = peakMiB(true);
  importOnce(hardCollection(static_cast<int>(limitWorkers())), full);
  if (full.error) std::printf("errors:\n%s\n", full.error->toStdString().c_str());
  std::printf(
      "levels the solver cannot finish, one per worker: %d written in %.2f s; peak memory of the "
      "process %.0f MiB (%.0f MiB before)\n",
      full.dialog->last.done,
      std::chrono::duration<double>(full.dialog->closed - full.dialog->opened).count(),
      peakMiB(false), before);
  printLimits(full.told);

  // Every worker deep in a search when the player cancels.
  Run stopped;
  importOnce(hardCollection(8), stopped, std::chrono::milliseconds(1500));
  if (stopped.error) std::printf("errors:\n%s\n", stopped.error->toStdString().c_str());
  if (stopped.dialog->cancelled) {
    std::printf("cancel during proofs: stopped %.1f ms after the cancel; %d levels written\n",
                Millis(stopped.dialog->closed - *stopped.dialog->cancelled).count(),
                stopped.dialog->last.done);
  } else {
    std::printf("cancel during proofs: the import ended before the cancel\n");
  }
  std::printf(
      "  event loop: longest pause %.1f ms, %d pauses over 50 ms; the window's thread worked at "
      "most %.1f ms between two ticks\n",
      stopped.meter.longest().count(), stopped.meter.over50(), stopped.meter.longestBusy().count());
  return whole.meter.over50() > 0 ? 1 : 0;
}
