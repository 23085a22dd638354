/*
 * Ties sound numbers 1 to 18 to their recipes and turns one recipe into finished samples. A caller
 * walks the table and passes an entry to render, which runs its maker and then cleans the result
 * up in place.
 */
#include "effects.h"

#include "effects_recipes.h"
#include "sound/sound_table.h"

namespace boxyard::sounds {

// Built on the first call and shared by reference afterwards. The entries hold views, not copies,
// so the text behind each name must outlive the list.
const std::vector<Effect>& effects() {
  // By sound number: the game's sound table names the file.
  static const std::vector<Effect> list = {
      {soundFileName(1), "metallic clang", makeClang},
      {soundFileName(2), "whoosh", makeZhu},
      {soundFileName(3), "button click", makeButton},
      {soundFileName(4), "forest bump: soft low grunt", makeUhh},
      {soundFileName(5), "footstep, every step", makeCha},
      {soundFileName(6), "small hop", makeUsatik},
      {soundFileName(7), "shoe tap", makeKutuoto},
      {soundFileName(8), "step in the first second: harp pluck", makeHarp},
      {soundFileName(9), "Christmas bump: deep ah and sleigh bells", makeMenAh},
      {soundFileName(10), "surprised falling whistle", makeOhmygod},
      {soundFileName(11), "boy bump: cartoon boing", makeAhawo},
      {soundFileName(12), "cat bump and forest push: soft fa puff", makeFa},
      {soundFileName(13), "bump: dull thunk with a small ah", makeAhh},
      {soundFileName(14), "push: sliding scrape", makeSlepp},
      {soundFileName(15), "push: wooden clack and slide", makeKatari},
      {soundFileName(16), "level solved: fanfare and cheering", makeJoycrowd},
      {soundFileName(17), "step limit exceeded: sad falling phrase", makeLoslevel},
      {soundFileName(18), "Christmas push: rattling clunk", makeGata},
  };
  return list;
}

Signal render(const Effect& effect) {
  Signal s = effect.make();
  // The peak is rescaled here, so the gains inside a recipe set only the balance between its
  // layers.
  finish(s);
  return s;
}

}  // namespace boxyard::sounds
