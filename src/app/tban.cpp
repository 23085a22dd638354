#include "app/tban.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <exception>

#include "platform/game_error.h"
#include "platform/surface.h"

namespace boxyard {

Tban* ban = nullptr;

Tban::Tban(Platform platform, QWidget* parent)
    : QMainWindow(parent), platform_(std::move(platform)) {
  if (!platform_.showError) {
    platform_.showError = [this](const QString& text) {
      QMessageBox::critical(this, QApplication::applicationName(), text);
    };
  }
  files_ = platform_.files ? platform_.files : std::make_shared<DialogFileChooser>(this);
  if (!platform_.makePlayer) platform_.makePlayer = makeSdlPlayer;
  Mply1 = platform_.makePlayer(1, PlayerKind::Effect);
  MPly2 = platform_.makePlayer(2, PlayerKind::Effect);
  MPly3 = platform_.makePlayer(3, PlayerKind::Effect);
  MPly4 = platform_.makePlayer(4, PlayerKind::Music);

  buildLayout();
  buildMenus();
  connectControls();
  paintSurfaceLabels();
  qApp->installEventFilter(this);
  if (ban == nullptr) ban = this;
  run([this] { FormCreate(); });
}

Tban::~Tban() {
  qApp->removeEventFilter(this);
  if (ban == this) ban = nullptr;
}

void Tban::run(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const GameError& error) {
    platform_.showError(error.message());
  } catch (const std::exception& error) {
    platform_.showError(QStringLiteral("内部エラー: %1").arg(QString::fromUtf8(error.what())));
  }
}

int32_t virtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers) {
  const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
  switch (qtKey) {
    case Qt::Key_Left:
      return 37;
    case Qt::Key_Up:
      return 38;
    case Qt::Key_Right:
      return 39;
    case Qt::Key_Down:
      return 40;
    default:
      break;
  }
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
    return (keypad ? 96 : 48) + (qtKey - Qt::Key_0);
  }
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 65 + (qtKey - Qt::Key_A);
  switch (qtKey) {
    case Qt::Key_Space:
      return 32;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Tab:
      return 9;
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Shift:
      return 16;
    case Qt::Key_Control:
      return 17;
    case Qt::Key_Alt:
      return 18;
    default:
      return 0;
  }
}

bool Tban::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QMainWindow::eventFilter(watched, event);
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr || widget->window() != this) return false;
  // An ignored key climbs from the focused control to its parents; the window sees it once,
  // at its first receiver, and never consumes it.
  static const QEvent* lastEvent = nullptr;
  static const QWidget* lastReceiver = nullptr;
  const bool climbing = event == lastEvent && lastReceiver != nullptr && widget != lastReceiver &&
                        widget->isAncestorOf(lastReceiver);
  lastEvent = event;
  lastReceiver = widget;
  if (climbing) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  const int32_t code = virtualKeyCode(key->key(), key->modifiers());
  const Qt::KeyboardModifiers shift = key->modifiers();
  run([this, code, shift] { FormKeyDown(code, shift); });
  return false;
}

void Tban::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (centred_) return;
  centred_ = true;
  // Centred in the work area the first time, never above or left of its top-left corner.
  if (const QScreen* where = screen()) {
    const QRect area = where->availableGeometry();
    const QRect frame = frameGeometry();
    const int x = std::max(area.left(), area.left() + (area.width() - frame.width()) / 2);
    const int y = std::max(area.top(), area.top() + (area.height() - frame.height()) / 2);
    move(x, y);
  }
}

}  // namespace boxyard
