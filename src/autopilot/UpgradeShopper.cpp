#include "autopilot/UpgradeShopper.h"

namespace autopilot {

const ScenePicture::Button* UpgradeShopper::ChooseOpen(const ScenePicture& picture, float time) {
  const ScenePicture::UpgradeScreen& u = picture.upgrade;
  if (picture.popupOpen || !picture.valid || picture.soldierDead || picture.AttackOn()) return nullptr;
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
  if (++taps > maxTapsPerVisit) return u.closeButton.interactable ? &u.closeButton : nullptr;
  const ScenePicture::UpgradeWeapon* own = nullptr;
  const ScenePicture::UpgradeWeapon* best = nullptr;
  for (const ScenePicture::UpgradeWeapon& w : u.weapons) {
    if (w.locked) continue;
    if (w.selected) own = &w;
    if (!best || w.dps > best->dps) best = &w;
  }
  if (best && best != own && (!own || best->dps > own->dps) && best->equip.interactable) return &best->equip;

  const int budget = static_cast<int>(static_cast<float>(picture.coins) * shareOfCoins);
  const ScenePicture::Button* buy = nullptr;
  int price = 0;
  if (u.stagePrice > 0 && u.stagePrice <= budget && u.stageButton.interactable) {
    buy = &u.stageButton;
    price = u.stagePrice;
  }
  if (own && own->price > 0 && own->price <= budget && own->upgrade.interactable && (!buy || own->price < price))
    buy = &own->upgrade;
  if (buy) return buy;
  return u.closeButton.interactable ? &u.closeButton : nullptr;
}

}  // namespace autopilot
