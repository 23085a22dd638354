// The seven skins: the picture file of every slot and the push and bump sounds.
#pragma once

#include <array>
#include <cstdint>

namespace boxyard {

inline constexpr int32_t FirstSkin = 1;
inline constexpr int32_t LastSkin = 7;

// Slots in loading order: U[0]..U[8], then the floor, then the side-panel picture.
inline constexpr int SkinSlots = 11;
inline constexpr int FloorSlot = 9;
inline constexpr int PanelSlot = 10;

// The file of each slot for a skin, with its leading backslash; null where the skin loads
// nothing into the slot (U[0] of skins 6 and 7).
const std::array<const char*, SkinSlots>& skinPictures(int32_t skin);

struct SkinSounds {
  int32_t push;
  int32_t bump;
};
SkinSounds skinSounds(int32_t skin);

}  // namespace boxyard
