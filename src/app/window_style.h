// The platform's own widget style, with the menu bar's overflow arrows drawn rather than read.
//
// The menu bar asks for its overflow arrow as it is made. The style reads it from a picture,
// and reading a picture of unknown format loads every image plugin installed (and the
// libraries they need) before the window is shown. The arrow only shows when the menu bar is
// narrower than its menus, which the game's window never is.
#pragma once

#include <QProxyStyle>

namespace boxyard {

class WindowStyle : public QProxyStyle {
 public:
  [[nodiscard]] QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                                   const QWidget* widget = nullptr) const override;
};

}  // namespace boxyard
