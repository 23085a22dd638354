#include "effects.h"

#include "effects_recipes.h"

namespace boxyard::sounds {

const std::vector<Effect>& effects() {
  static const std::vector<Effect> list = {
      {"clang.wav", "metallic clang", makeClang},
      {"Zhu.wav", "whoosh", makeZhu},
      {"Button.wav", "button click", makeButton},
      {"Uhh.wav", "forest bump: soft low grunt", makeUhh},
      {"Cha.wav", "footstep, every step", makeCha},
      {"Usatik.wav", "small hop", makeUsatik},
      {"Kutuoto.wav", "shoe tap", makeKutuoto},
      {"Harp.wav", "step in the first second: harp pluck", makeHarp},
      {"MenAh.wav", "Christmas bump: deep ah and sleigh bells", makeMenAh},
      {"Ohmygod.wav", "surprised falling whistle", makeOhmygod},
      {"Ahawo.wav", "boy bump: cartoon boing", makeAhawo},
      {"Fa.wav", "cat bump and forest push: soft fa puff", makeFa},
      {"Ahh.wav", "bump: dull thunk with a small ah", makeAhh},
      {"Slepp.wav", "push: sliding scrape", makeSlepp},
      {"Katari.wav", "push: wooden clack and slide", makeKatari},
      {"Joycrowd.wav", "level solved: fanfare and cheering", makeJoycrowd},
      {"Loslevel.wav", "step limit exceeded: sad falling phrase", makeLoslevel},
      {"Gata.wav", "Christmas push: rattling clunk", makeGata},
  };
  return list;
}

Signal render(const Effect& effect) {
  Signal s = effect.make();
  finish(s);
  return s;
}

}  // namespace boxyard::sounds
