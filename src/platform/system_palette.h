// The system's own colours, set explicitly so a control keeps them under a coloured parent.
#pragma once

#include <QApplication>
#include <QPalette>

namespace boxyard {

inline QPalette systemPalette() {
  QPalette palette = QApplication::palette();
  // Only roles set one by one count as the widget's own; a copied palette would be inherited.
  for (int group = 0; group < QPalette::NColorGroups; ++group) {
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
      const auto g = static_cast<QPalette::ColorGroup>(group);
      const auto r = static_cast<QPalette::ColorRole>(role);
      palette.setColor(g, r, palette.color(g, r));
    }
  }
  return palette;
}

}  // namespace boxyard
