// How the clock's two boxes write time.
#pragma once

#include <QString>
#include <QTime>
#include <algorithm>
#include <cstdint>

namespace boxyard {

// The time of day in the long format, without a time zone: "H:mm:ss".
inline QString timeOfDayText(const QTime& time) {
  return time.toString(QStringLiteral("H:mm:ss"));
}

// Elapsed seconds as hours, minutes and seconds of at least two digits each ("100:00:00").
// A time is never negative: below zero shows as "00:00:00".
inline QString elapsedText(int32_t elapsed) {
  const int32_t seconds = std::max(elapsed, 0);
  const int32_t h = seconds / 3600;
  const int32_t m = (seconds - 3600 * h) / 60;
  const int32_t s = seconds - 3600 * h - 60 * m;
  return QStringLiteral("%1:%2:%3")
      .arg(h, 2, 10, QLatin1Char('0'))
      .arg(m, 2, 10, QLatin1Char('0'))
      .arg(s, 2, 10, QLatin1Char('0'));
}

}  // namespace boxyard
