#include "autopilot/UpgradeShopper.h"

namespace autopilot {

const ScenePicture::Button* UpgradeShopper::ChooseOpen(const ScenePicture& picture, float time) {
  const ScenePicture::UpgradeScreen& u = picture.upgrade;
  // The tutorial stops play and frames the button: follow it whatever else is going on.
  if (picture.tutorial.shown && !picture.popupOpen) {
    if (!u.openButton.interactable || !picture.tutorial.InHole(u.openButton.center)) return nullptr;
    taps = 0;
    return &u.openButton;
  }
  if (!buysUpgrades || picture.popupOpen || !picture.valid || picture.soldierDead || picture.AttackOn()) return nullptr;
  if (!u.openButton.interactable || !u.badge || time < nextVisit) return nullptr;
  for (const ScenePicture::Spot& spot : picture.towerSpots)
    if (spot.price > 0 && spot.price <= picture.coins) return nullptr;  // the tower comes first
  nextVisit = time + revisitDelay;
  taps = 0;
  return &u.openButton;
}

const ScenePicture::Button* UpgradeShopper::Choose(const ScenePicture& picture, float) {
  const ScenePicture::UpgradeScreen& u = picture.upgrade;
  if (!u.open) return nullptr;
  if (picture.tutorial.shown) return ChooseTutorialUpgrade(picture);
  if (!buysUpgrades || ++taps > maxTapsPerVisit) return u.closeButton.interactable ? &u.closeButton : nullptr;
  // His weapon of choice is the one with the most damage per second at its last level; the
  // minigun is left out, its straight shots pass through the guards he must clear.
  const ScenePicture::UpgradeWeapon* own = nullptr;
  const ScenePicture::UpgradeWeapon* chosen = nullptr;
  for (const ScenePicture::UpgradeWeapon& w : u.weapons) {
    if (w.locked) continue;
    if (w.selected) own = &w;
    if (w.straight) continue;
    if (!chosen || w.topDps > chosen->topDps || (w.topDps == chosen->topDps && w.selected)) chosen = &w;
  }
  const float ownDps = own && !own->straight ? own->dps : 0.f;
  if (chosen && chosen != own && chosen->dps > ownDps && chosen->equip.interactable) return &chosen->equip;

  const int budget = static_cast<int>(static_cast<float>(picture.coins) * shareOfCoins);
  const bool affordable = chosen && chosen->price > 0 && chosen->price <= budget && chosen->upgrade.interactable;
  // Levelling up the weapon he is about to change to comes first: it pays off at once.
  if (affordable && chosen != own) return &chosen->upgrade;
  const ScenePicture::Button* buy = nullptr;
  int price = 0;
  if (u.stagePrice > 0 && u.stagePrice <= budget && u.stageButton.interactable) {
    buy = &u.stageButton;
    price = u.stagePrice;
  }
  if (affordable && (!buy || chosen->price < price)) buy = &chosen->upgrade;
  if (buy) return buy;
  return u.closeButton.interactable ? &u.closeButton : nullptr;
}

const ScenePicture::Button* UpgradeShopper::ChooseTutorialUpgrade(const ScenePicture& picture) const {
  // The framed panel is the one whose upgrade button lies in the cut-out (the first panel
  // when the frame holds only its picture).
  const std::vector<ScenePicture::UpgradeWeapon>& weapons = picture.upgrade.weapons;
  const ScenePicture::UpgradeWeapon* framed = nullptr;
  for (const ScenePicture::UpgradeWeapon& w : weapons)
    if (picture.tutorial.InHole(w.upgrade.center)) {
      framed = &w;
      break;
    }
  if (!framed && !weapons.empty()) framed = &weapons.front();
  if (!framed || !framed->upgrade.interactable) return nullptr;  // a video may still come
  // Coins when they pay; a shown video otherwise (no price shown): the tutorial only ends on
  // an upgrade, so closing the popup would leave the game stopped.
  if (framed->price > picture.coins) return nullptr;
  return &framed->upgrade;
}

}  // namespace autopilot
