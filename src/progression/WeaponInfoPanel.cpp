/*
 * Shows one weapon's state and sends presses out as signals that carry the panel, so the receiver
 * knows which weapon is meant. Init ties the panel to its record; UpdatePanel then turns a
 * decision made elsewhere into visible objects and texts, and can be repeated after each change.
 * Without Init the cost, level and stat rows are not written. Template fields left null are
 * skipped.
 */
#include "progression/WeaponInfoPanel.h"

#include "data/WeaponInfo.h"
#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextFormat.h"
#include "progression/StatsHelper.h"
#include "progression/WeaponStatPanel.h"

namespace progression {

void WeaponInfoPanel::SetShown(platform::core::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

// Keeps the address of info, so the record must outlive the panel. Each call adds listeners, so a
// second one would make every press dispatch twice.
void WeaponInfoPanel::Init(const data::WeaponInfo& info) {
  weaponInfo = &info;
  if (nameText) nameText->text = info.Name;
  if (upgradeButton) upgradeButton->onClick.AddListener([this] { OnButtonClickSignal.Dispatch(this); });
  if (selectButton) selectButton->onClick.AddListener([this] { OnSelectClickSignal.Dispatch(this); });
}

void WeaponInfoPanel::UpdatePanel(WeaponButtonAction action, bool selected, int currentLevel, bool wasSelected) {
  currentLevelNum = currentLevel;
  const bool locked = UpgradePurchaseRule::IsLocked(action);
  SetShown(lockedPanel, locked);
  SetShown(unlockedPanel, !locked);
  const bool maxed = action == WeaponButtonAction::AtLastLevel;
  if (upgradeButton) {
    upgradeButton->gameObject().SetActive(!maxed);
    // A video button waits, greyed, until a video is ready.
    upgradeButton->interactable = action != WeaponButtonAction::Locked && action != WeaponButtonAction::WaitForVideo;
  }
  SetShown(maxLevelObject, maxed);
  const bool coins = action == WeaponButtonAction::UpgradeWithCoins;
  // Shown for every action that is neither the last level nor a coin purchase, so also while the
  // button is greyed and waiting for a video.
  SetShown(upgradeAdIcon, !maxed && !coins);
  if (upgradeCostText) {
    upgradeCostText->gameObject().SetActive(!maxed && coins);
    if (weaponInfo) upgradeCostText->text = std::to_string(StatsHelper::WeaponUpgradeCost(*weaponInfo, currentLevel));
  }
  if (locked) {
    if (unlockLevelText && weaponInfo)
      unlockLevelText->text = platform::ui::TextFormat::Format(unlockLevelFormat, weaponInfo->UnlockLevel);
    // The marks, level and stats below belong to an available weapon, so a locked one leaves them
    // untouched.
    return;
  }
  SetShown(selectedObject, selected);
  // One of the three marks is on at a time: selected, else selected before, else new.
  SetShown(unselectedObject, !selected && wasSelected);
  SetShown(newObject, !selected && !wasSelected);
  if (selectButton) selectButton->gameObject().SetActive(!selected);
  if (!weaponInfo) return;
  // Levels are stored from 0 and shown from 1: saved level 0 of 5 reads "Lv 1/5" by default.
  if (levelText)
    levelText->text =
        platform::ui::TextFormat::Format(levelFormat, currentLevel + 1, static_cast<int>(weaponInfo->Levels.size()));
  for (WeaponStatPanel* row : statPanels) {
    if (!row) continue;
    const float current = StatsHelper::WeaponStatValue(*weaponInfo, currentLevel, row->type);
    const float next = maxed ? 0.f : StatsHelper::WeaponNextStatValue(*weaponInfo, currentLevel, row->type);
    // The row gets the difference, so 10 now and 12 next gives an increase of 2. At the last level
    // next is 0 and the difference is meaningless, but maxed hides it.
    row->SetValues(current, next - current, maxed);
  }
}

void WeaponInfoPanel::Visit(platform::content::FieldVisitor& v) {
  v.Field("upgradeButton", upgradeButton);
  v.Field("selectButton", selectButton);
  v.Field("lockedPanel", lockedPanel);
  v.Field("unlockedPanel", unlockedPanel);
  v.Field("selectedObject", selectedObject);
  v.Field("unselectedObject", unselectedObject);
  v.Field("newObject", newObject);
  v.Field("weaponIcon", weaponIcon);
  v.Field("statPanels", statPanels);
  v.Field("upgradeCostText", upgradeCostText);
  v.Field("upgradeAdIcon", upgradeAdIcon);
  v.Field("maxLevelObject", maxLevelObject);
  v.Field("unlockLevelText", unlockLevelText);
  v.Field("unlockLevelFormat", unlockLevelFormat);
  v.Field("nameText", nameText);
  v.Field("levelText", levelText);
  v.Field("levelFormat", levelFormat);
}

}  // namespace progression
