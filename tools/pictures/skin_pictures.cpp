/*
 * Turns the skin table's file names into one list of plain picture names per skin, and finds the
 * file for such a name whatever its letter case.
 */
#include "skin_pictures.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "skins/skin_table.h"

namespace boxyard::pictures {
namespace {

// "\Lme.bmp" -> "Lme"; a slot the skin leaves empty -> "".
std::string nameOf(const char* file) {
  // Drops one leading character and the last four, so a name that isn't null must have at least
  // five. "\Lme.bmp" becomes "Lme.bmp", then "Lme".
  if (file == nullptr) return {};
  std::string name(file + 1);
  return name.substr(0, name.size() - 4);
}

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  // Given both ends, std::equal also refuses different lengths. The casts are needed because
  // std::tolower is undefined for negative char values.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

const std::vector<SkinPictures>& skins() {
  // Built on the first call and kept, so the returned reference stays valid.
  static const std::vector<SkinPictures> all = [] {
    std::vector<SkinPictures> out;
    for (int32_t skin = FirstSkin; skin <= LastSkin; ++skin) {
      const auto& files = skinPictures(skin);
      // The values below are placed by position and must follow the member order of SkinPictures.
      const auto slot = [&files](int n) { return nameOf(files.at(static_cast<size_t>(n))); };
      // The slots of U: 0 completion, 1..4 the man facing left, up, right, down, 5 wall, 6 item,
      // 7 storage place, 8 game over.
      out.push_back({{slot(1), slot(2), slot(3), slot(4)},
                     slot(5),
                     slot(6),
                     slot(7),
                     slot(FloorSlot),
                     slot(0),
                     slot(8),
                     slot(PanelSlot)});
    }
    return out;
  }();
  return all;
}

std::filesystem::path picturePath(const std::filesystem::path& dir, std::string_view name) {
  const std::string file = std::string(name) + ".bmp";
  std::error_code error;
  // An exact match wins over one in another case and saves the search. If the folder can't be
  // opened the loop has nothing to visit, and the plain path is returned.
  if (std::filesystem::exists(dir / file, error)) return dir / file;
  for (const auto& entry : std::filesystem::directory_iterator(dir, error)) {
    if (sameIgnoringCase(entry.path().filename().string(), file)) return entry.path();
  }
  return dir / file;
}

}  // namespace boxyard::pictures
