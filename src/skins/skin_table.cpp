/*
 * Maps a skin number to its picture file names and to its push and bump sound numbers. Both
 * lookups first turn the number into a row index through one range check, then read a constant
 * table. Row order is the only link between a skin and its data, so both tables must list the
 * skins in the same order.
 */
#include "skins/skin_table.h"

#include <stdexcept>

namespace boxyard {
namespace {

using Row = std::array<const char*, SkinSlots>;

// Columns follow the slot order: index 9 is the floor and 10 the panel picture, so skin 2 has
// neko.bmp for its panel.
const std::array<Row, 7> Pictures = {{
    {"\\Champ.bmp", "\\Lme.bmp", "\\Ume.bmp", "\\Rme.bmp", "\\Dme.bmp", "\\ice.bmp", "\\ni.bmp",
     "\\PL.bmp", "\\Bad.bmp", "\\back.bmp", "\\girl.bmp"},
    {"\\Champ.bmp", "\\CatLeft.bmp", "\\CatUp.bmp", "\\CatRight.bmp", "\\CatDown.bmp",
     "\\FishBone.bmp", "\\FishCan.bmp", "\\GLocate.bmp", "\\Bad.bmp", "\\GBack.bmp", "\\neko.bmp"},
    {"\\Champ.bmp", "\\BacL.bmp", "\\BacU.bmp", "\\BacR.bmp", "\\BacD.bmp", "\\Fusm.bmp",
     "\\Tans.bmp", "\\RL.bmp", "\\Bad.bmp", "\\RB.bmp", "\\neko.bmp"},
    {"\\Champ.bmp", "\\AnaL.bmp", "\\AnaU.bmp", "\\AnaR.bmp", "\\AnaD.bmp", "\\AnaTokei.bmp",
     "\\Anakakigori.bmp", "\\AnaLocate.bmp", "\\AnaBack.bmp", "\\Gback.bmp", "\\Anayuki.bmp"},
    {"\\Champ.bmp", "\\ErzaL.bmp", "\\ErzaU.bmp", "\\ErzaR.bmp", "\\ErzaD.bmp", "\\mominoki.bmp",
     "\\yuki.bmp", "\\PL.bmp", "\\Back.bmp", "\\Back.bmp", "\\AnayukiMagic.bmp"},
    {nullptr, "\\SantaL.bmp", "\\SantaU.bmp", "\\SantaR.bmp", "\\SantaD.bmp", "\\House.bmp",
     "\\present.bmp", "\\PL.bmp", "\\back.bmp", "\\back.bmp", "\\AnaGirl.bmp"},
    {nullptr, "\\MeiL.bmp", "\\MeiU.bmp", "\\MeiR.bmp", "\\MeiD.bmp", "\\totoro.bmp",
     "\\Makrokrosuke.bmp", "\\GreenLocate.bmp", "\\backGreen.bmp", "\\backGreen.bmp",
     "\\nekoBas.bmp"},
}};

// Push and bump sound numbers of skins 1..7.
const std::array<SkinSounds, 7> Sounds = {
    {{15, 11}, {15, 12}, {14, 13}, {15, 13}, {14, 13}, {18, 9}, {12, 4}}};

// Skin 1 gives row 0 and skin 7 row 6; skin 0 throws before the cast could turn -1 into a huge
// index.
size_t row(int32_t skin) {
  if (skin < FirstSkin || skin > LastSkin) throw std::out_of_range("no such skin");
  return static_cast<size_t>(skin - FirstSkin);
}

}  // namespace

const std::array<const char*, SkinSlots>& skinPictures(int32_t skin) {
  return Pictures.at(row(skin));
}

SkinSounds skinSounds(int32_t skin) {
  return Sounds.at(row(skin));
}

}  // namespace boxyard
