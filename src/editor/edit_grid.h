// Colours of the 16-pixel edit grids.
#pragma once

#include <QColor>
#include <cstdint>
#include <optional>

namespace boxyard {

inline constexpr int32_t EditCell = 16;

inline const QColor GridPen(0x80, 0x80, 0x80);
inline const QColor GridStart(0x00, 0x80, 0x00);

// The fill colour of a level cell; none for a code without a colour of its own.
std::optional<QColor> levelCellColour(int32_t code);
// The fill colour of a character-grid cell as the grid drawing shows it (values 10..20).
std::optional<QColor> charCellColour(int32_t value);
// The colour a character-grid click paints for a paint code (0..10).
std::optional<QColor> charPaintColour(int32_t code);

}  // namespace boxyard
