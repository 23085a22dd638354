// A step of the attempt as taking it back needs it.
#pragma once

#include <QImage>
#include <cstdint>

#include "game/rules/step.h"

namespace boxyard {

struct DoneStep {
  Step step;
  int32_t stored = 0;              // how the count of stored items changed with it
  const QImage* facing = nullptr;  // how the man was drawn before it
};

}  // namespace boxyard
