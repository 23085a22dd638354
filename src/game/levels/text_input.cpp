#include "game/levels/text_input.h"

namespace boxyard::levels {

std::string_view withoutByteOrderMark(std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    text.remove_prefix(kByteOrderMark.size());
  }
  return text;
}

std::string printable(std::string_view text, size_t limit) {
  constexpr const char* kHex = "0123456789ABCDEF";
  std::string out;
  size_t shown = 0;
  for (char c : text) {
    if (shown == limit) return out + "...";
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F) {
      out += c;
    } else {
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    }
    ++shown;
  }
  return out;
}

}  // namespace boxyard::levels
