// A fault in a picture source or palette. The message starts with "file:line: " so a
// person can go straight to the place.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace boxyard::pictures {

class SourceError : public std::runtime_error {
 public:
  SourceError(const std::filesystem::path& file, int line, const std::string& what)
      : std::runtime_error(file.string() + ":" + std::to_string(line) + ": " + what), line_(line) {}
  [[nodiscard]] int line() const { return line_; }

 private:
  int line_;
};

}  // namespace boxyard::pictures
