/*
 * Picks the coins button or, failing that, the shop button, and returns null when neither is due.
 * Returning a button also starts its waiting time, so ask only when ready to press.
 */
#include "autopilot/ShopVisitor.h"

namespace autopilot {

const ScenePicture::Button* ShopVisitor::ChooseOpen(const ScenePicture& picture, float time) {
  if (picture.popupOpen || !picture.valid || picture.soldierDead || picture.tutorial.shown) return nullptr;
  if (nextVisit < 0) nextVisit = time + firstVisit;
  if (!picture.coinsButton.interactable)
    coinsSeenSince = -1;
  else if (coinsSeenSince < 0)
    coinsSeenSince = time;
  // Seen from 10 on, the button is pressed at 12, then not before 32.
  if (picture.coinsButton.interactable && time >= nextCoins && time - coinsSeenSince >= coinsNotice) {
    nextCoins = time + coinsRetry;
    return &picture.coinsButton;
  }
  if (picture.AttackOn() || !picture.shopButton.interactable || time < nextVisit) return nullptr;
  nextVisit = time + revisitDelay;
  return &picture.shopButton;
}

}  // namespace autopilot
