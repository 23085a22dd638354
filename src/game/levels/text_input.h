// Small helpers for reading text a user gave us and for quoting it back in a message.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace boxyard::levels {

// Editors on Windows often start a UTF-8 file with a byte-order mark; it is not part of the text.
std::string_view withoutByteOrderMark(std::string_view text);

// The text's lines, split at LF with a CR before it dropped; the last line needs no LF.
std::vector<std::string_view> textLines(std::string_view text);

// The text without the white space at its end.
std::string_view trimRight(std::string_view text);

// The text as one printable line for a message: at most `limit` characters, anything that is not
// printable ASCII shown as \xNN, and `...` when cut. A quoted line can then never hide a CR, a
// NUL or a terminal escape in the message.
std::string printable(std::string_view text, size_t limit = 40);

}  // namespace boxyard::levels
