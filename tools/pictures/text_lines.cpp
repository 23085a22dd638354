/*
 * Cuts text into lines and lines into words as views, without copying, so the text must outlive
 * the results.
 */
#include "text_lines.h"

namespace boxyard::pictures {
namespace {

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

}  // namespace

std::vector<std::string_view> splitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    // A final line ending adds no empty line: "a\n" is one line, while "a\n\nb" is three.
    text.remove_prefix(end + 1);
  }
  return lines;
}

std::vector<std::string_view> splitWords(std::string_view line) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && isBlank(line[i])) ++i;
    const size_t start = i;
    while (i < line.size() && !isBlank(line[i])) ++i;
    // Blanks at the end of a line leave i at start, and no empty word is added.
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

bool isBlankOrComment(std::string_view line) {
  for (char c : line) {
    // Reached only after blanks, so a '#' behind a word doesn't make the line a comment.
    if (c == '#') return true;
    if (!isBlank(c)) return false;
  }
  return true;
}

}  // namespace boxyard::pictures
