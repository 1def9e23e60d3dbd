/*
 * Runs a tower point through its stages, from an empty build spot to the last upgrade. Init
 * restores a saved stage; payments come in through ProcessCoinPaid, and the one that covers the
 * price goes on to UpgradeToNextStage, which replaces the tower, saves and dispatches
 * OnTowerUpgradedSignal. The stages object holds the current stage and the price still owed, and
 * the labels and the upgrade spot are set from it, so it has to change before they do. Inject must
 * run before Init, which hands the tween manager to the info panel.
 */
#include "player/towers/BaseTowerPointView.h"

#include <algorithm>

#include "analytics/EventsManager.h"
#include "campaign/TriggerEventsSender.h"
#include "data/CommonOptions.h"
#include "data/DataManager.h"
#include "data/PlayerOptions.h"
#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/ioc/Injector.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/camp/PayCoinFlight.h"
#include "player/fx/SelfDestroyingFx.h"
#include "player/towers/BaseTowerView.h"
#include "player/towers/ITower.h"
#include "player/towers/TowerInfoPanel.h"
#include "shared/IHapticService.h"
#include "shared/IPayCoinSource.h"
#include "shared/ISoundsService.h"
#include "shared/Prefabs.h"
#include "shared/PrefabsManager.h"

namespace player {

void BaseTowerPointView::Inject(platform::ioc::Injector& in) {
  in(prefabsManager);
  in(dataManager);
  in(eventsManager);
  in(playerOptions);
  in(commonOptions);
  in(payCoins);
  in(tweenManager);
  in(routineRunner);
  // Scenes built for tests may have neither.
  in.Optional(soundsManager);
  in.Optional(hapticManager);
}

void BaseTowerPointView::OnViewAwake() { stages.SetStages(upgradingStages); }

void BaseTowerPointView::ConfigurePayment() {
  // Without player options the coin step is 1 to 1 and there is no delay between coins.
  payment.Configure(payDelayTime, playerOptions ? playerOptions->MinMaxPayCoinStep : glm::ivec2(1),
                    playerOptions ? playerOptions->PayCoinDelay : 0.f);
}

void BaseTowerPointView::Init(campaign::ITriggerEventsListener* eventsListener, int upgradingStage, int savedPrice) {
  ConfigurePayment();
  stages.SetStages(upgradingStages);
  // Set before CreateStageTower, which asks stages whether the last stage is reached when it
  // decides on showing the upgrade spot.
  stages.Init(upgradingStage, savedPrice);
  InitCostText();
  if (towerInfoPanel) towerInfoPanel->Init(*tweenManager, commonOptions ? commonOptions->MainCamera() : nullptr);
  // Nothing is built yet, so only the build spot may be used: the upgrade spot is shrunk to
  // nothing and its trigger switched off.
  if (upgradingStage <= 0) {
    if (auto* spot = UpgradeSpotParent()) spot->transform().SetLocalScale(glm::vec3(0.f));
    if (upgradeTrigger) upgradeTrigger->gameObject().SetActive(false);
  } else {
    // The saved stage is the one being paid for next, so the tower standing is one index below it:
    // a saved stage of 2 creates the tower at index 1.
    CreateStageTower(upgradingStage - 1);
    // The saved remaining price of the stage being paid.
    stages.Init(upgradingStage, savedPrice);
    UpdateCoinsText();
  }
  if (upgradeTrigger) upgradeTrigger->SetListener(eventsListener);
  if (buildTrigger) buildTrigger->SetListener(eventsListener);
  ResetFillingProgress();
}

void BaseTowerPointView::Upgrade() {
  UpgradeToNextStage();
  if (soundsManager) soundsManager->PlayByType(shared::SoundType::TurretBuyUpgrade, &gameObject());
}

void BaseTowerPointView::Sell() {
  // Hide comes before Reset because CurrentTower finds the tower through the reference that Reset
  // drops.
  if (ITower* tower = CurrentTower()) tower->Hide();
  currentTower.Reset();
  if (auto* spot = UpgradeSpotParent()) spot->transform().SetLocalScale(glm::vec3(0.f));
  if (upgradeTrigger) upgradeTrigger->gameObject().SetActive(false);
  if (buildTrigger) buildTrigger->gameObject().SetActive(true);
  // The stage has to go back before InitCostText, which picks the build or upgrade label by the
  // stage number.
  stages.Sell();
  InitCostText();
  if (towerInfoPanel) towerInfoPanel->Hide();
}

void BaseTowerPointView::DisableUpgradeButton() { ShowUpgradeSpot(false); }

void BaseTowerPointView::StartCoinPayingSequence(int payAmount) {
  // The accounting does not wait for the coin's flight.
  PayCoinFlight::LaunchFromSoldier(*tweenManager, *payCoins, *commonOptions, transform(), PayTarget(),
                                   playerOptions->PayCoinSpeed, hapticManager);
  ProcessCoinPaid(payAmount);
}

void BaseTowerPointView::ProcessCoinPaid(int payAmount) {
  const int before = stages.CurrentUpgradePrice();
  // The inner max keeps the upper bound from falling below 0, as std::clamp needs ordered bounds.
  // With 30 owed, a payment of 50 counts as 30 and a negative one as 0.
  const int paid = std::clamp(payAmount, 0, std::max(0, before));
  // Covering the whole price buys the stage: with 30 owed, 30 or more goes to UpgradeToNextStage,
  // while 10 is only booked and the label rewritten. A price of 0 is covered by a payment of 0
  // too.
  if (paid >= before && before >= 0 && !stages.IsUpgradedToMax()) {
    UpgradeToNextStage();
    return;
  }
  stages.Pay(paid);
  UpdateCoinsText();
}

void BaseTowerPointView::UpgradeToNextStage() {
  if (stages.IsUpgradedToMax()) return;
  // Read before Pay below completes the stage, since it is also the index of the tower to create:
  // 0 for the first build, 1 for the first upgrade.
  const int bought = stages.CurrentUpgradingStageNum();
  eventsManager->LogTowerUpgraded(Id(), bought);
  // The old tower must be hidden while currentTower still refers to it; CreateStageTower puts the
  // new one there.
  if (ITower* tower = CurrentTower()) tower->Hide();
  ResetFillingProgress();
  // Complete the stage whatever was still owed (the debug panel upgrades for free).
  stages.Pay(stages.CurrentUpgradePrice());
  // Comes after Pay, so that the check for the last stage inside it already counts this purchase.
  CreateStageTower(bought);
  ShowUpgradeFx();
  if (stages.IsUpgradedToMax())
    DisableUpgradeButton();
  else
    InitCostText();
  if (dataManager) dataManager->SaveAll();
  OnTowerUpgradedSignal.Dispatch();
}

void BaseTowerPointView::ShowUpgradeFx() {
  if (!prefabsManager || !prefabsManager->Has(shared::Prefabs::TowerUpgradeFx)) return;
  platform::core::GameObject* fx =
      prefabsManager->Instantiate(prefabsManager->LoadPrefab(shared::Prefabs::TowerUpgradeFx), &transform());
  if (!fx) return;
  SelfDestroyingFx::Arm(*fx, *routineRunner);
  if (upgradeFxPoint) fx->transform().SetPosition(upgradeFxPoint->transform().position());
}

// Puts up the tower at a zero-based stage index and closes the build spot; an index outside the
// list changes nothing.
void BaseTowerPointView::CreateStageTower(int stageNum) {
  const auto& list = stages.Stages();
  if (stageNum < 0 || stageNum >= static_cast<int>(list.size())) return;
  if (prefabsManager) {
    if (shared::PrefabTemplate prefab = prefabsManager->LoadPrefab(list[static_cast<size_t>(stageNum)].Prefab)) {
      platform::core::Transform* parent = towersContainer ? &towersContainer->transform() : &transform();
      currentTower = prefabsManager->Instantiate(prefab, parent);
    }
  }
  platform::core::GameObject* spot = UpgradeSpotParent();
  // A spot that was deactivated stays so, and none is shown once the last stage is bought.
  if (spot && spot->activeSelf() && !stages.IsUpgradedToMax()) ShowUpgradeSpot(true);
  if (buildTrigger) buildTrigger->gameObject().SetActive(false);
  UpdateTowerInfoPanel(stageNum);
}

void BaseTowerPointView::UpdateTowerInfoPanel(int stageNum) {
  if (!towerInfoPanel || !prefabsManager) return;
  float damage = 0, fireRate = 0, nextDamage = 0, nextFireRate = 0;
  if (ITower* tower = CurrentTower()) tower->InitStatsValuesFromPrefab(damage, fireRate, *prefabsManager);
  if (platform::core::GameObject* tower = currentTower.Get())
    if (auto* view = tower->GetComponentInChildren<BaseTowerView>(true))
      towerInfoPanel->UpdateTypeIcons(view->towerTypeIcon, view->towerTypeBackIcon);
  // Without a next stage the gains come out negative, which the panel shows as no gain.
  ReadStageTowerStats(stageNum + 1, nextDamage, nextFireRate);
  // The panel counts stages from 1, so index 0 is shown as 1. The gains are differences: damage 10
  // now and 15 at the next stage gives 5.
  towerInfoPanel->UpdateValues(stageNum + 1, damage, fireRate, nextDamage - damage, nextFireRate - fireRate);
}

// Reads a stage's damage and fire rate from a temporary copy of its prefab. On false the outputs
// keep the caller's values, which is how the zeros in UpdateTowerInfoPanel survive when there is
// no next stage.
bool BaseTowerPointView::ReadStageTowerStats(int stageNum, float& damage, float& fireRate) {
  const auto& list = stages.Stages();
  if (stageNum < 0 || stageNum >= static_cast<int>(list.size()) || !prefabsManager) return false;
  const shared::PrefabTemplate prefab = prefabsManager->LoadPrefab(list[static_cast<size_t>(stageNum)].Prefab);
  if (!prefab) return false;
  // Under an inactive holder the copy never wakes: no view registers, nothing aims or fires.
  platform::core::GameObject& holder = world().CreateGameObject("TowerStatsProbe", &transform());
  // Has to happen before the copy is instantiated under the holder, or the copy would start out
  // under an active parent.
  holder.SetActive(false);
  bool read = false;
  if (platform::core::GameObject* copy = prefabsManager->Instantiate(prefab, &holder.transform())) {
    if (ITower* tower = copy->GetComponentInChildren<ITower>(true)) {
      tower->InitStatsValuesFromPrefab(damage, fireRate, *prefabsManager);
      read = true;
    }
  }
  // The copy is the holder's child and goes with it, so no pointer into it may be kept past this
  // line.
  world().DestroyImmediate(holder);
  return read;
}

void BaseTowerPointView::UpdateInfoPanelVisibility() {
  // An unbuilt point has no tower to describe, so its panel is left alone.
  if (!towerInfoPanel || stages.CurrentUpgradingStageNum() <= 0) return;
  platform::core::GameObject* player = commonOptions ? commonOptions->PlayerObject() : nullptr;
  if (!player || !playerOptions) return;
  const float distance = glm::distance(transform().position(), player->transform().position());
  // The limit itself is outside: with a showing distance of 5, a player at 4.9 sees the panel and
  // one at 5 does not.
  if (distance < playerOptions->TowerInfoShowingDistance)
    towerInfoPanel->Show();
  else
    towerInfoPanel->Hide();
  if (towerInfoPanel->IsShown()) towerInfoPanel->UpdateLookDirection();
}

void BaseTowerPointView::ResetFillingProgress() { SetDelayFillProgress(0); }

void BaseTowerPointView::InitCostText() {
  // Both labels go off first, so that only the one chosen for the current stage is left on.
  // UpdateCoinsText later writes to that same label, so this must run again whenever a point goes
  // from building to upgrading or back.
  if (buildCoinsText) buildCoinsText->gameObject().SetActive(false);
  if (upgradeCoinsText) upgradeCoinsText->gameObject().SetActive(false);
  coinsText = stages.CurrentUpgradingStageNum() > 0 ? upgradeCoinsText : buildCoinsText;
  if (coinsText) {
    coinsText->gameObject().SetActive(true);
    coinsText->text = std::to_string(stages.CurrentUpgradePrice());
  }
}

void BaseTowerPointView::UpdateCoinsText() {
  if (coinsText) coinsText->text = std::to_string(stages.CurrentUpgradePrice());
}

void BaseTowerPointView::LockPaymentForTime(float time) { payment.LockFor(time); }

void BaseTowerPointView::SetDelayFillProgress(float value) {
  // Kept apart from the image so that FillProgress also works on a point without a progress bar. A
  // value of 1.2 is stored as 1.
  fillValue = std::clamp(value, 0.f, 1.f);
  if (fillProgressBar) fillProgressBar->fillAmount = fillValue;
}

float BaseTowerPointView::FillProgress() const { return fillValue; }

ITower* BaseTowerPointView::CurrentTower() const {
  platform::core::GameObject* tower = currentTower.Get();
  return tower ? tower->GetComponentInChildren<ITower>(true) : nullptr;
}

void BaseTowerPointView::Update() {
  payment.Tick(world().time().deltaTime);
  UpdateInfoPanelVisibility();
}

// The object that is scaled and switched as the upgrade spot: the trigger's parent, or the trigger
// itself when it has none. Null without a trigger, so callers check it.
platform::core::GameObject* BaseTowerPointView::UpgradeSpotParent() const {
  if (!upgradeTrigger) return nullptr;
  platform::core::Transform* parent = upgradeTrigger->transform().parent();
  return parent ? &parent->gameObject() : &upgradeTrigger->gameObject();
}

void BaseTowerPointView::ShowUpgradeSpot(bool show) {
  if (platform::core::GameObject* spot = UpgradeSpotParent()) {
    // Init and Sell shrink the spot without deactivating it, so showing it has to restore the
    // scale as well as the active flag.
    spot->transform().SetLocalScale(glm::vec3(show ? 1.f : 0.f));
    spot->SetActive(show);
  }
  if (upgradeTrigger) upgradeTrigger->gameObject().SetActive(show);
}

void BaseTowerPointView::Visit(platform::content::FieldVisitor& v) {
  v.Field("fillProgressBar", fillProgressBar);
  v.Field("towersContainer", towersContainer);
  v.Field("upgradeFxPoint", upgradeFxPoint);
  v.Field("buildCoinsText", buildCoinsText);
  v.Field("upgradeCoinsText", upgradeCoinsText);
  v.Field("coinTarget", coinTarget);
  v.Field("coinTargetTower", coinTargetTower);
  v.Field("upgradeTrigger", upgradeTrigger);
  v.Field("buildTrigger", buildTrigger);
  v.Field("towerInfoPanel", towerInfoPanel);
  v.Field("payDelayTime", payDelayTime);
  v.Field("scalingTime", scalingTime);
  v.Field("textScalingTime", textScalingTime);
  // Filled from content here, then handed to stages by OnViewAwake and again by Init; the rest of
  // the class reads the list through stages.
  v.Field("upgradingStages", upgradingStages);
  v.Field("sellPrice", sellPrice);
}

}  // namespace player
