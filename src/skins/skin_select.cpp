// The seven skin commands and the next-skin command.
#include "app/tban.h"
#include "skins/skin_table.h"

namespace boxyard {

// SkinNo is set first because the two sound lookups index with it. oto2 and oto3 only open the
// sounds, on MPly2 and MPly3.
void Tban::chooseSkin(int32_t skin) {
  SkinNo = skin;
  BMPLoad();
  oto2(SkinPushSound.at(static_cast<size_t>(SkinNo)));
  oto3(SkinBumpSound.at(static_cast<size_t>(SkinNo)));
  Gamen();
}

void Tban::N5Click() {
  chooseSkin(1);
}
void Tban::syouClick() {
  chooseSkin(2);
}
void Tban::N4Click() {
  chooseSkin(3);
}
void Tban::ana1Click() {
  chooseSkin(4);
}
void Tban::Eruza1Click() {
  chooseSkin(5);
}
void Tban::Santa1Click() {
  chooseSkin(6);
}
void Tban::totoro1Click() {
  chooseSkin(7);
}

void Tban::YouClick() {
  // Skin 3 gives 4; a number past SkinCount wraps to skin 1.
  chooseSkin(SkinNo + 1 > SkinCount ? 1 : SkinNo + 1);
}

}  // namespace boxyard
