// Which shipped picture each skin shows in each place, as the game's skin table names them
// (skins/skin_table.h). The game loads these names; the preview and the tests check the pictures
// against them.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace boxyard::pictures {

inline constexpr int TileSide = 48;
inline constexpr int BannerWidth = 128;  // completion and game-over pictures
inline constexpr int BannerHeight = 64;
inline constexpr int PanelMinWidth = 64;  // side panel, shown stretched to 153 x 89
inline constexpr int PanelMinHeight = 40;

// Each picture by its file name without the backslash and ".bmp".
struct SkinPictures {
  std::array<std::string, 4> man;  // facing left, up, right, down
  std::string wall;
  std::string item;
  std::string place;
  std::string floor;
  std::string completion;  // empty: this skin loads none
  std::string gameOver;    // a banner, or a floor tile for the skins that show none
  std::string panel;
};

// Skins 1..7 in order.
const std::vector<SkinPictures>& skins();

// Where the picture `name` lies in `dir`: the game finds a file whatever the letter case of its
// name, and the skin table spells a few names in another case than their files ("Gback" for
// GBack.bmp). The exact path when no file matches.
std::filesystem::path picturePath(const std::filesystem::path& dir, std::string_view name);

}  // namespace boxyard::pictures
