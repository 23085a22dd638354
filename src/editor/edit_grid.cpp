#include "editor/edit_grid.h"

#include <array>

#include "game/rules/cells.h"

namespace boxyard {
namespace {

const QColor Navy(0x00, 0x00, 0x80);
const QColor White(0xFF, 0xFF, 0xFF);
const QColor Black(0x00, 0x00, 0x00);
const QColor Red(0xFF, 0x00, 0x00);
const QColor Green(0x00, 0x80, 0x00);
const QColor Blue(0x00, 0x00, 0xFF);
const QColor Fuchsia(0xFF, 0x00, 0xFF);
const QColor Yellow(0xFF, 0xFF, 0x00);
const QColor Sky(0xA6, 0xCA, 0xF0);
const QColor Grey(0x80, 0x80, 0x80);

}  // namespace

std::optional<QColor> levelCellColour(int32_t code) {
  // What stands on a cell colours it; bare ground has a colour of its own. A code without a
  // meaning has no character in the cell table and no colour.
  if (!xsbChar(code)) return std::nullopt;
  if (holdsMan(code)) return Fuchsia;
  if (holdsItem(code)) return Sky;
  if (code == CellWall) return White;
  return code == CellBasho ? Green : Navy;
}

std::optional<QColor> charCellColour(int32_t value) {
  static const std::array<QColor, 11> colours = {Navy,    White,  Black, Red,  Green, Blue,
                                                 Fuchsia, Yellow, Sky,   Grey, Green};
  if (value < 10 || value > 20) return std::nullopt;
  return colours.at(static_cast<size_t>(value - 10));
}

std::optional<QColor> charPaintColour(int32_t code) {
  switch (code) {
    case 0:
      return Navy;
    case 1:
      return White;
    case 2:
      return Black;
    case 3:
      return Red;
    case 5:
      return Blue;
    case 6:
      return Fuchsia;
    case 7:
      return Yellow;
    case 8:
      return Sky;
    case 9:
      return Grey;
    case 10:
      return Green;
    default:
      return std::nullopt;
  }
}

}  // namespace boxyard
