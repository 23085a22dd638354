#include "game/rules/lurd.h"

namespace boxyard {

std::optional<std::vector<LurdMove>> parseLurd(std::string_view text, size_t* badAt) {
  std::vector<LurdMove> moves;
  moves.reserve(text.size());
  for (size_t at = 0; at < text.size(); ++at) {
    const char letter = text[at];
    if (letter == ' ' || letter == '\t' || letter == '\r' || letter == '\n') continue;
    const std::optional<LurdMove> move = lurdMove(letter);
    if (!move) {
      if (badAt != nullptr) *badAt = at;
      return std::nullopt;
    }
    moves.push_back(*move);
  }
  return moves;
}

std::string formatLurd(const std::vector<LurdMove>& moves) {
  std::string text;
  text.reserve(moves.size());
  for (const LurdMove& move : moves) text += lurdLetter(move);
  return text;
}

}  // namespace boxyard
