// The plan of our level list: which levels hold how many items in rooms of what size, and the
// difficulty each level aims at.
#pragma once

#include <cmath>

namespace boxyard::levels {

struct Tier {
  int firstLevel;
  int lastLevel;
  int items;
  int minWidth, maxWidth, minHeight, maxHeight;  // inside the outer wall
  double minWalls, maxWalls;                     // share of the inside given to wall pieces
};

// Levels 1-3 teach the push with one item; from there each tier adds an item and some room.
inline constexpr Tier kTiers[] = {
    {1, 3, 1, 4, 5, 3, 4, 0.05, 0.15},    {4, 8, 2, 5, 6, 4, 5, 0.10, 0.25},
    {9, 16, 3, 5, 7, 5, 6, 0.15, 0.30},   {17, 26, 4, 6, 8, 5, 7, 0.18, 0.32},
    {27, 37, 5, 7, 9, 6, 8, 0.20, 0.34},  {38, 46, 6, 7, 10, 6, 8, 0.22, 0.36},
    {47, 53, 7, 8, 11, 7, 8, 0.24, 0.36},
};

inline constexpr int kLevelCount = 53;

// What level `number` aims at in Candidate::difficulty: a push or two at the start, some fifty
// pushes among seven items at the end, rising a little faster towards the end.
inline double targetDifficulty(int number) {
  double t = (number - 1) / static_cast<double>(kLevelCount - 1);
  return 5.0 + 185.0 * std::pow(t, 1.3);
}

}  // namespace boxyard::levels
