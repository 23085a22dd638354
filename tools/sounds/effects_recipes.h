// One maker per effect; effects.cpp lists them by sound number.
#pragma once

#include "dsp.h"

namespace boxyard::sounds {

// Feet and steps.
Signal makeCha();
Signal makeHarp();
Signal makeUsatik();
Signal makeKutuoto();

// Voices and bumps.
Signal makeUhh();
Signal makeMenAh();
Signal makeAhh();
Signal makeFa();
Signal makeAhawo();
Signal makeOhmygod();

// Things: metal, wood, air, buttons.
Signal makeClang();
Signal makeZhu();
Signal makeButton();
Signal makeSlepp();
Signal makeKatari();
Signal makeGata();

// Result jingles.
Signal makeJoycrowd();
Signal makeLoslevel();

}  // namespace boxyard::sounds
