// Tables of test cases. A row type that derives from Case carries a name that reads as a
// phrase; that name becomes the test's name (caseName) and stands for the row in failure
// messages (PrintTo) instead of its raw bytes.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <concepts>
#include <ostream>
#include <string>
#include <string_view>

namespace boxyard::test {

struct Case {
  const char* name;
};

// Found through the row's base class; preferred over gtest's own printer, which would dump the
// row's bytes.
template <std::derived_from<Case> Row>
void PrintTo(const Row& row, std::ostream* out) {
  *out << row.name;
}

// A phrase as a test name: every character but letters and digits becomes '_'.
inline std::string testName(std::string_view phrase) {
  std::string name(phrase);
  for (char& ch : name) {
    if (std::isalnum(static_cast<unsigned char>(ch)) == 0) ch = '_';
  }
  return name;
}

template <std::derived_from<Case> Row>
std::string caseName(const testing::TestParamInfo<Row>& info) {
  return testName(info.param.name);
}

}  // namespace boxyard::test
