/*
 * Reads the upgrade button, the tutorial overlay and the upgrade popup into the picture, one
 * canvas object per Visit call. Clear must run before each frame's walk, because Visit only writes
 * what it finds and appends weapons to the list. Where buttons sit and whether they can be pressed
 * comes from PopupButtonReader::See, while prices are parsed from the visible labels.
 */
#include "autopilot/UpgradeScreenReader.h"

#include <charconv>
#include <string>

#include "autopilot/PopupButtonReader.h"
#include "data/WeaponInfo.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ioc/View.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "progression/PlayerUpgradePopupView.h"
#include "progression/StatsHelper.h"
#include "progression/UpgradePlayerButtonView.h"
#include "progression/WeaponInfoPanel.h"
#include "tutorials/UpgradeTutorialEffectView.h"

namespace autopilot {

namespace {

// The number on a shown price label, or -1.
int ShownPrice(const platform::ui::Text* text) {
  // A hidden label may still hold an old number, so it counts as no price.
  if (!text || !text->gameObject().activeInHierarchy()) return -1;
  int price = 0;
  const std::string& s = text->text;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), price);
  // The text must be a positive whole number and nothing else: "300" gives 300, but "300 x", "0"
  // and "MAX" give -1.
  return error == std::errc() && end == s.data() + s.size() && price > 0 ? price : -1;
}

}  // namespace

bool UpgradeScreenReader::Visit(const platform::ui::EventSystem& events, const platform::core::GameObject& object,
                                ScenePicture& picture) {
  ScenePicture::UpgradeScreen& u = picture.upgrade;
  // The three it looks for are views: most interface objects have none and are passed at once.
  if (!object.GetComponent<platform::ioc::View>()) return true;
  // The cut-out is stored only while the overlay is shown; otherwise the cleared state from Clear
  // stands.
  if (auto* overlay = object.GetComponent<tutorials::UpgradeTutorialEffectView>(); overlay && overlay->IsShown()) {
    const platform::ui::Rect hole = overlay->HoleScreenRect();
    picture.tutorial.shown = true;
    picture.tutorial.holeMin = hole.min();
    picture.tutorial.holeMax = hole.max();
  }
  if (auto* hud = object.GetComponent<progression::UpgradePlayerButtonView>(); hud && hud->button) {
    u.openButton = PopupButtonReader::See(events, *hud->button, hits);
    u.badge = hud->upgradeUnlockedIcon && hud->upgradeUnlockedIcon->activeInHierarchy();
  }
  // The popup counts as open by its body, since the view's own object can be active while the body
  // is hidden.
  if (auto* popup = object.GetComponent<progression::PlayerUpgradePopupView>();
      popup && popup->popupBody && popup->popupBody->gameObject().activeInHierarchy()) {
    u.open = true;
    picture.popupOpen = true;
    // A button that is not set keeps its default, which is not interactable, so the shopper will
    // not choose it.
    if (popup->closeButton) u.closeButton = PopupButtonReader::See(events, *popup->closeButton, hits);
    if (popup->levelUpgradeButton) u.stageButton = PopupButtonReader::See(events, *popup->levelUpgradeButton, hits);
    u.stagePrice = ShownPrice(popup->upgradeCoinsText);
    for (const progression::WeaponInfoPanel* panel : popup->weaponPanels) {
      if (!panel || !panel->weaponInfo) continue;
      ScenePicture::UpgradeWeapon w;
      w.id = panel->weaponInfo->Id;
      w.locked = panel->lockedPanel && panel->lockedPanel->activeSelf();
      // A locked panel keeps whatever its selected mark showed last: only an open one tells.
      w.selected = !w.locked && panel->selectedObject && panel->selectedObject->activeSelf();
      using shared::WeaponStatType;
      const data::WeaponInfo& info = *panel->weaponInfo;
      // Damage times shooting rate at a zero-based level: 10 damage at a rate of 3 gives 30.
      auto dpsAt = [&info](int level) {
        using progression::StatsHelper;
        return StatsHelper::WeaponStatValue(info, level, WeaponStatType::Damage) *
               StatsHelper::WeaponStatValue(info, level, WeaponStatType::ShootingRate);
      };
      w.dps = dpsAt(panel->currentLevelNum);
      // Levels count from zero, so a weapon with 5 levels has its last at 4.
      w.topDps = dpsAt(static_cast<int>(info.Levels.size()) - 1);
      w.straight = info.WeaponType == shared::WeaponType::Minigun;
      w.price = ShownPrice(panel->upgradeCostText);
      if (panel->upgradeButton) w.upgrade = PopupButtonReader::See(events, *panel->upgradeButton, hits);
      if (panel->selectButton) w.equip = PopupButtonReader::See(events, *panel->selectButton, hits);
      // Panel order is kept, and the shopper's tutorial rule falls back on the first entry.
      u.weapons.push_back(w);
    }
    return false;
  }
  return true;
}

// Resets only these two parts; popupOpen, which Visit also sets, is left alone here.
void UpgradeScreenReader::Clear(ScenePicture& picture) {
  picture.upgrade = {};
  picture.tutorial = {};
}

}  // namespace autopilot
