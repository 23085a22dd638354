// The parts of the game's state a test watches, copied at one moment. Two snapshots of the same
// parts compare equal when none of them changed in between; a failure shows every field.
#pragma once

#include <QImage>
#include <cstdint>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/tban.h"
#include "platform/surface.h"

namespace boxyard::test {

// Every cell of the grid, column by column.
inline std::vector<int32_t> wholeGrid(const Grid& grid) {
  std::vector<int32_t> cells;
  for (int32_t c = Grid::Low; c <= Grid::High; ++c) {
    for (int32_t r = Grid::Low; r <= Grid::High; ++r) cells.push_back(grid.at(c, r));
  }
  return cells;
}

struct Watched {
  struct Field {
    const char* name;
    int32_t Tban::*member;
  };
  enum class Board : uint8_t { None, Level, Grid };  // the level's rectangle or the whole grid

  std::vector<Field> fields;
  Board board = Board::None;
  bool charGrid = false;  // the whole character grid
  bool screen = false;    // the drawing surface
};

class Snapshot {
 public:
  Snapshot(const Tban& game, const Watched& watched) {
    for (const Watched::Field& field : watched.fields) {
      fields_.emplace_back(field.name, game.*field.member);
    }
    if (watched.board == Watched::Board::Level) {
      for (int32_t c = 0; c < game.BoardCols; ++c) {
        for (int32_t r = 0; r < game.BoardRows; ++r) board_.push_back(game.Board.at(c, r));
      }
    } else if (watched.board == Watched::Board::Grid) {
      board_ = wholeGrid(game.Board);
    }
    if (watched.charGrid) chars_ = wholeGrid(game.CharGrid);
    if (watched.screen) screen_ = game.Canvas->image().copy();
  }

  bool operator==(const Snapshot&) const = default;

  // A watched field's value.
  [[nodiscard]] int32_t field(std::string_view name) const {
    for (const auto& [watched, value] : fields_) {
      if (name == watched) return value;
    }
    throw std::out_of_range("not watched: " + std::string(name));
  }

  friend void PrintTo(const Snapshot& snapshot, std::ostream* out) {
    for (const auto& [name, value] : snapshot.fields_) *out << name << " " << value << ", ";
    *out << snapshot.board_.size() << " board cells";
    if (!snapshot.chars_.empty()) *out << ", the character grid";
    if (snapshot.screen_) *out << ", the screen";
  }

 private:
  std::vector<std::pair<const char*, int32_t>> fields_;
  std::vector<int32_t> board_;
  std::vector<int32_t> chars_;
  std::optional<QImage> screen_;
};

}  // namespace boxyard::test
