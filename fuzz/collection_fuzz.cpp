// Collections the player picks: every level comes back either good, keeping the rules of play,
// or refused with a reason and a line of the text; and what the game shows of it (the fault,
// the list line, the label) is printable text whatever bytes the file held.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "check.h"
#include "game/levels/level_rules.h"
#include "game/levels/text_input.h"
#include "records/collection_read.h"

namespace {

// Whole characters that a message box shows as they are: no control character, no half of a
// surrogate pair, no NUL.
bool isPrintable(const QString& text) {
  if (text.isEmpty() || !text.isValidUtf16()) return false;
  for (const QChar c : text) {
    if (c.category() == QChar::Other_Control) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const size_t lines =
      boxyard::levels::textLines(boxyard::levels::withoutByteOrderMark(text)).size();
  int index = 0;
  for (const boxyard::CollectionEntry& entry : boxyard::readCollection(text)) {
    FUZZ_CHECK(entry.index == ++index);
    if (entry.level) {
      FUZZ_CHECK(entry.reason.isEmpty());
      FUZZ_CHECK(!boxyard::levels::findRuleFault(*entry.level).has_value());
      FUZZ_CHECK(entry.level->width == entry.width && entry.level->height == entry.height);
    } else {
      FUZZ_CHECK(!entry.reason.isEmpty());
      FUZZ_CHECK(entry.line >= 1 && static_cast<size_t>(entry.line) <= lines);
      FUZZ_CHECK(isPrintable(boxyard::faultText(entry)));
    }
    FUZZ_CHECK(isPrintable(boxyard::entryLabel(entry)));
    FUZZ_CHECK(isPrintable(boxyard::listLine(entry)));
  }
  return 0;
}
