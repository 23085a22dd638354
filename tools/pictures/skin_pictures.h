// Which shipped picture each skin shows in each place, by file name without ".bmp".
// The game loads these names; the preview and the tests check the pictures against them.
#pragma once

#include <array>

namespace boxyard::pictures {

inline constexpr int TileSide = 48;
inline constexpr int BannerWidth = 128;  // completion and game-over pictures
inline constexpr int BannerHeight = 64;
inline constexpr int PanelMinWidth = 64;  // side panel, shown stretched to 153 x 89
inline constexpr int PanelMinHeight = 40;

struct SkinPictures {
  const char* caption;
  std::array<const char*, 4> man;  // facing left, up, right, down
  const char* wall;
  const char* item;
  const char* place;
  const char* floor;
  const char* completion;  // nullptr: this skin loads none
  const char* gameOver;    // a banner, or a floor tile for the skins that show none
  const char* panel;
};

inline constexpr std::array<SkinPictures, 7> Skins = {{
    {"ボーイ", {"Lme", "Ume", "Rme", "Dme"}, "ice", "ni", "PL", "back", "Champ", "Bad", "girl"},
    {"ネコ",
     {"CatLeft", "CatUp", "CatRight", "CatDown"},
     "FishBone",
     "FishCan",
     "GLocate",
     "GBack",
     "Champ",
     "Bad",
     "neko"},
    {"お母さん",
     {"BacL", "BacU", "BacR", "BacD"},
     "Fusm",
     "Tans",
     "RL",
     "RB",
     "Champ",
     "Bad",
     "neko"},
    {"ana",
     {"AnaL", "AnaU", "AnaR", "AnaD"},
     "AnaTokei",
     "Anakakigori",
     "AnaLocate",
     "GBack",
     "Champ",
     "AnaBack",
     "Anayuki"},
    {"Eruza",
     {"ErzaL", "ErzaU", "ErzaR", "ErzaD"},
     "mominoki",
     "yuki",
     "PL",
     "back",
     "Champ",
     "back",
     "AnayukiMagic"},
    {"Santa",
     {"SantaL", "SantaU", "SantaR", "SantaD"},
     "House",
     "present",
     "PL",
     "back",
     nullptr,
     "back",
     "AnaGirl"},
    {"Totoro",
     {"MeiL", "MeiU", "MeiR", "MeiD"},
     "totoro",
     "Makrokrosuke",
     "GreenLocate",
     "backGreen",
     nullptr,
     "backGreen",
     "nekoBas"},
}};

}  // namespace boxyard::pictures
