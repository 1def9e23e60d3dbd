/*
 * Fills the popup's widgets and turns button clicks into signals, leaving every decision to the
 * listener. Init wires the buttons, ShowWeapon sets the parts that stay fixed, and SetStats can be
 * called again after each purchase. Widgets are optional: a null one is skipped. The prefabs
 * manager must be injected before ShowWeapon places a picture.
 */
#include "progression/NewWeaponPopupView.h"

#include "data/WeaponInfo.h"
#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/Injector.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextFormat.h"
#include "progression/UpgradeStatsPanel.h"
#include "progression/WeaponIcons.h"

namespace progression {

void NewWeaponPopupView::Inject(platform::ioc::Injector& in) {
  BaseScenePopupView::Inject(in);
  in(prefabsManager);
}

void NewWeaponPopupView::Init() {
  BaseScenePopupView::Init();
  // The listeners capture this view, so it has to stay alive as long as the buttons can be
  // clicked.
  if (equipButton) equipButton->onClick.AddListener([this] { OnEquipButtonClick.Dispatch(); });
  if (upgradeButton) upgradeButton->onClick.AddListener([this] { OnUpgradeButtonClick.Dispatch(); });
  if (closeButton) closeButton->onClick.AddListener([this] { OnCloseButtonClick.Dispatch(); });
}

// Once a picture is placed, imagePlaced stops a later call from placing another; a failed
// placement leaves it false, so the next call tries again.
void NewWeaponPopupView::ShowWeapon(const data::WeaponInfo& info) {
  if (weaponNameText) weaponNameText->text = info.Name;
  if (weaponDescriptionText) weaponDescriptionText->text = info.Description;
  // The big picture is drawn at twice the size it is shown at.
  if (weaponImage && !imagePlaced)
    imagePlaced = WeaponIcons::Place(*prefabsManager, info.NewWeaponIcon, *weaponImage, 0.5f);
}

void NewWeaponPopupView::SetStats(const data::WeaponLevelInfo& level, bool isMax, bool canUpgrade) {
  if (priceText) priceText->text = std::to_string(level.UpradeToNextCost);
  // Too few coins disable the button but keep the default body; only the last level swaps the
  // bodies.
  if (upgradeButton) upgradeButton->interactable = canUpgrade;
  if (defaultUpgradeBody) defaultUpgradeBody->SetActive(!isMax);
  if (maxUpgradeBody) maxUpgradeBody->SetActive(isMax);
  // Each line takes the first stat of its type. A line whose type is absent from this level keeps
  // its previous text.
  for (const StatTextInfo& line : statTextInfos)
    for (const data::WeaponStatInfo& stat : level.WeaponStats)
      if (stat.Type == line.Type && line.Text) {
        line.Text->text = platform::ui::TextFormat::Format(line.Format, UpgradeStatsPanel::Number(stat.Value));
        break;
      }
}

void NewWeaponPopupView::Visit(platform::content::FieldVisitor& v) {
  BaseScenePopupView::Visit(v);
  v.Field("weaponNameText", weaponNameText);
  v.Field("weaponDescriptionText", weaponDescriptionText);
  v.Field("weaponImage", weaponImage);
  v.Field("priceText", priceText);
  v.Field("equipButton", equipButton);
  v.Field("upgradeButton", upgradeButton);
  v.Field("closeButton", closeButton);
  v.Field("defaultUpgradeBody", defaultUpgradeBody);
  v.Field("maxUpgradeBody", maxUpgradeBody);
  v.Field("statTextInfos", statTextInfos);
}

}  // namespace progression
