// How far a long piece of work has come, with a way for the player to stop it, behind an
// interface so that tests can answer it.
#pragma once

#include <QPointer>
#include <QString>
#include <functional>

class QDialog;
class QLabel;
class QProgressBar;
class QWidget;

namespace boxyard {

// What the dialog shows; the work writes every line in the player's words.
struct Progress {
  QString now;    // what is being done at the moment
  QString tally;  // how far the work has come, and the time so far
  int done = 0;   // pieces finished, of `total`
  int total = 0;
};

class ProgressDialog {
 public:
  virtual ~ProgressDialog() = default;
  // Shows the dialog, titled `title`, with `heading` saying what the work is. While it is up the
  // window takes no keys or clicks but goes on drawing. `cancel` runs on the window's thread
  // when the player asks to stop; it may run more than once.
  virtual void open(const QString& title, const QString& heading, std::function<void()> cancel) = 0;
  virtual void show(const Progress& progress) = 0;
  // The work is over: the dialog goes without calling `cancel`.
  virtual void close() = 0;
};

// A small window-modal dialog over the game window: the heading, what is being done, a bar, the
// tally and a cancel button. Escape and closing the dialog cancel as the button does.
class WidgetProgressDialog : public ProgressDialog {
 public:
  explicit WidgetProgressDialog(QWidget* parent) : parent_(parent) {}
  ~WidgetProgressDialog() override;
  WidgetProgressDialog(const WidgetProgressDialog&) = delete;
  WidgetProgressDialog& operator=(const WidgetProgressDialog&) = delete;
  void open(const QString& title, const QString& heading, std::function<void()> cancel) override;
  void show(const Progress& progress) override;
  void close() override;

 private:
  QWidget* parent_;
  QPointer<QDialog> dialog_;
  QLabel* now_ = nullptr;
  QProgressBar* bar_ = nullptr;
  QLabel* tally_ = nullptr;
};

}  // namespace boxyard
