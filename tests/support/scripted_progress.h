// Stands in for the progress dialog: keeps everything the game showed in it, and cancels when
// the test asks.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "platform/progress_dialog.h"

namespace boxyard::test {

class ScriptedProgress : public ProgressDialog {
 public:
  void open(const QString& title, const QString& heading, std::function<void()> cancel) override {
    ++opened;
    shownTitle = title;
    shownHeading = heading;
    cancel_ = std::move(cancel);
  }
  void show(const Progress& progress) override {
    shown.push_back(progress);
    if (watch) watch(progress);
    if (cancelAt && progress.done >= *cancelAt && !cancelled) {
      cancelled = true;
      cancel_();
    }
  }
  void close() override { ++closed; }

  // Cancels, as the player would with the button, once this many pieces are done.
  std::optional<int> cancelAt;
  // Called with every progress shown, before a cancel.
  std::function<void(const Progress&)> watch;
  int opened = 0;
  int closed = 0;
  bool cancelled = false;
  QString shownTitle;
  QString shownHeading;
  std::vector<Progress> shown;

 private:
  std::function<void()> cancel_;
};

}  // namespace boxyard::test
