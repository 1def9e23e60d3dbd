// When the pilot presses the HUD's shop and rewarded coins buttons: the shop now and then
// between attacks (inside, the popup rule takes the free deals and closes it), the coins
// button whenever it shows, for its free coins.
#pragma once

#include "autopilot/ScenePicture.h"

namespace autopilot {

class ShopVisitor {
 public:
  // Game seconds before the first visit and between two.
  float firstVisit = 2.f;
  float revisitDelay = 240.f;
  // Game seconds between two presses of the coins button (its video may have failed).
  float coinsRetry = 20.f;
  // Game seconds the coins button has been up before he notices it.
  float coinsNotice = 2.f;

  // The button to press now, or null.
  const ScenePicture::Button* ChooseOpen(const ScenePicture& picture, float time);

 private:
  float nextVisit = -1;
  float nextCoins = 0;
  float coinsSeenSince = -1;
};

}  // namespace autopilot
