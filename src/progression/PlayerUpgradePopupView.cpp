/*
 * Builds the weapon grid from the player options and turns button callbacks into signals, while
 * SetStage switches the stage section between its states. Inject must run before Init, which
 * already uses the ads and prefab services. Each panel's listeners remember its weapon, so a click
 * leaves here tied to a WeaponInfo. Update compares video readiness with the last value seen and
 * signals the changes.
 */
#include "progression/PlayerUpgradePopupView.h"

#include "data/PlayerOptions.h"
#include "data/WeaponInfo.h"
#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ioc/Injector.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextFormat.h"
#include "progression/PlayerCharacterUI.h"
#include "progression/PlayerUpgradeStatsPanel.h"
#include "progression/WeaponIcons.h"
#include "progression/WeaponInfoPanel.h"
#include "shared/Debugger.h"
#include "shared/IAdsManager.h"
#include "shared/Prefabs.h"
#include "shared/PrefabsManager.h"

namespace progression {

void PlayerUpgradePopupView::Inject(platform::ioc::Injector& in) {
  BaseScenePopupView::Inject(in);
  in(playerOptions);
  in(prefabsManager);
  in(adsManager);
}

void PlayerUpgradePopupView::Init() {
  BaseScenePopupView::Init();
  if (levelUpgradeButton) levelUpgradeButton->onClick.AddListener([this] { OnUpgradePlayerClickSignal.Dispatch(); });
  if (closeButton) closeButton->onClick.AddListener([this] { OnCloseButtonClick.Dispatch(); });
  // Seeded here so that the first Update signals only if readiness has changed since.
  videoReady = adsManager->IsRewaredeAvailalble();
  CreatePanels();
}

// A second call leaves existing panels alone. Null weapons leave no gap, as index counts placed
// panels, and a template without a WeaponInfoPanel ends the build with the panels made so far.
void PlayerUpgradePopupView::CreatePanels() {
  if (!panelsContainer || !weaponPanels.empty()) return;
  const auto panelTemplate = prefabsManager->LoadPrefab(shared::Prefabs::WeaponPanel);
  // At least one column, because the count comes from content and is a divisor below.
  const int columns = std::max(panelColumns, 1);
  int index = 0;
  for (const auto& weapon : playerOptions->Weapons) {
    if (!weapon) continue;
    platform::core::GameObject* object = prefabsManager->Instantiate(panelTemplate, &panelsContainer->transform());
    WeaponInfoPanel* panel = object ? object->GetComponent<WeaponInfoPanel>() : nullptr;
    if (!panel) {
      shared::Debugger::LogError("PlayerUpgradePopupView -> Weapon panel template without a WeaponInfoPanel");
      return;
    }
    if (auto* rect = object->GetComponent<platform::ui::RectTransform>()) {
      // The division rounds up, so 7 weapons in 3 columns need 3 rows. The grid is centred on the
      // anchor: with cells of 226 by 240 the columns sit at -226, 0 and 226, and the rows at 240,
      // 0 and -240.
      const int rows = (static_cast<int>(playerOptions->Weapons.size()) + columns - 1) / columns;
      const float x = (static_cast<float>(index % columns) - (columns - 1) * 0.5f) * panelCell.x;
      const float y = ((rows - 1) * 0.5f - static_cast<float>(index / columns)) * panelCell.y;
      rect->SetAnchoredPosition({x, y});
    }
    panel->Init(*weapon);
    if (panel->weaponIcon) WeaponIcons::Place(*prefabsManager, weapon->Icon, *panel->weaponIcon);
    // The listeners keep this raw pointer, so the weapon must stay in the player options for as
    // long as its panel can be clicked.
    const data::WeaponInfo* info = weapon.get();
    panel->OnButtonClickSignal.AddListener(
        [this, info](WeaponInfoPanel*) { OnUpgradeWeaponClickSignal.Dispatch(info); });
    panel->OnSelectClickSignal.AddListener(
        [this, info](WeaponInfoPanel*) { OnSelectWeaponClickSignal.Dispatch(info); });
    weaponPanels.push_back(panel);
    ++index;
  }
}

// The price shows for coins, the video label for both video states, and neither at the last stage,
// where the button disappears too. WaitForVideo looks like BuyByVideo except that the button
// cannot be pressed.
void PlayerUpgradePopupView::SetStage(StageButtonAction action, int cost, int stage) {
  const bool max = action == StageButtonAction::AtLastStage;
  const bool coins = action == StageButtonAction::BuyWithCoins;
  if (upgradeCoinsText) {
    upgradeCoinsText->gameObject().SetActive(coins);
    if (coins) upgradeCoinsText->text = platform::ui::TextFormat::Format(upgradeCoinsTextFormat, cost);
  }
  if (upgradeAdText) upgradeAdText->SetActive(!max && !coins);
  if (levelUpgradeButton) {
    levelUpgradeButton->gameObject().SetActive(!max);
    levelUpgradeButton->interactable = action != StageButtonAction::WaitForVideo;
  }
  // Stages count from 0, so stage 0 is displayed as 1.
  if (stageText) stageText->text = platform::ui::TextFormat::Format(stageTextFormat, stage + 1);
}

// Falls back to the container when there is no panel or the first one has no child; the result is
// null if the container is unset.
platform::core::GameObject* PlayerUpgradePopupView::TutorialMaskTarget() const {
  if (!weaponPanels.empty() && weaponPanels.front()->gameObject().transform().childCount() > 0)
    return &weaponPanels.front()->gameObject().transform().GetChild(0).gameObject();
  return panelsContainer;
}

void PlayerUpgradePopupView::Update() {
  // The video buttons wait, greyed, for a video: tell the mediator when one comes or goes.
  const bool ready = adsManager && adsManager->IsRewaredeAvailalble();
  if (ready == videoReady) return;
  // Stored before the dispatch, so one change is reported once.
  videoReady = ready;
  OnVideoReadinessChanged.Dispatch();
}

// Counterpart of the mediator's Show, which switches the preview on.
void PlayerUpgradePopupView::ProcessHidden() {
  if (playerUI) playerUI->gameObject().SetActive(false);
  BaseScenePopupView::ProcessHidden();
}

// The strings are the names content uses, so they must stay in step with it. weaponPanels is left
// out because CreatePanels fills it, and does nothing if it finds it filled.
void PlayerUpgradePopupView::Visit(platform::content::FieldVisitor& v) {
  BaseScenePopupView::Visit(v);
  v.Field("statsPanels", statsPanels);
  v.Field("closeButton", closeButton);
  v.Field("levelUpgradeButton", levelUpgradeButton);
  v.Field("upgradeCoinsText", upgradeCoinsText);
  v.Field("upgradeCoinsTextFormat", upgradeCoinsTextFormat);
  v.Field("upgradeAdText", upgradeAdText);
  v.Field("stageText", stageText);
  v.Field("stageTextFormat", stageTextFormat);
  v.Field("panelsContainer", panelsContainer);
  v.Field("playerUI", playerUI);
  v.Field("panelColumns", panelColumns);
  v.Field("panelCell", panelCell);
}

}  // namespace progression
