// The pilot's rule for spending coins on the soldier. Between attacks (no enemy attacking, no
// popup up, no tower he can buy now) and at most once every revisitDelay game seconds, he
// opens the upgrade popup when its badge is lit. His weapon of choice is the available one
// with the most damage per second (damage x rate) at its last level, leaving out the minigun,
// whose straight shots hit only enemies marching on the camp, never the guards of a state
// (at its first level it cost the camp of State_5 to State_8). He equips the chosen weapon as
// soon as it beats his own at their present levels. He buys the chosen weapon's next level
// first while he does not hold it yet, else the cheaper of the next player stage and that
// level, while its coin price is at most shareOfCoins of his coins (all of them by default: he
// shops only when no tower is affordable), and closes the popup.
// While the upgrade tutorial is up he follows it: the framed HUD button, then the framed
// weapon's upgrade (for coins, or a video when they do not pay).
#pragma once

#include "autopilot/ScenePicture.h"

namespace autopilot {

class UpgradeShopper {
 public:
  // False: he never opens the popup himself (only the tutorial takes him there).
  bool buysUpgrades = true;
  float shareOfCoins = 1.f;
  float revisitDelay = 20.f;
  int maxTapsPerVisit = 8;

  // The HUD button to tap now, or null.
  const ScenePicture::Button* ChooseOpen(const ScenePicture& picture, float time);
  // In the popup: the button to tap (equip, buy, close), or null to wait.
  const ScenePicture::Button* Choose(const ScenePicture& picture, float time);

 private:
  const ScenePicture::Button* ChooseTutorialUpgrade(const ScenePicture& picture) const;

  float nextVisit = 0;
  int taps = 0;
};

}  // namespace autopilot
