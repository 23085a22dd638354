// Builds a level from XSB rows for tests, failing the test when the rows do not read.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "game/levels/level.h"
#include "game/levels/xsb.h"

namespace boxyard::levels::testing {

inline Level xsbLevel(const std::string& rows) {
  std::vector<XsbEntry> entries = readXsbCollection(rows);
  if (entries.size() != 1 || entries[0].error) {
    ADD_FAILURE() << "fixture does not read as one level:\n" << rows;
    return {};
  }
  return entries[0].level;
}

}  // namespace boxyard::levels::testing
