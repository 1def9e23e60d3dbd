/*
 * Joins the camp's health rules to what the player sees and hears: CampHealth decides the outcome
 * of damage and payments, and the view then refreshes the bar, icons, price label and sounds.
 * Injection must come before Init, because showing the health dispatches a signal through an
 * unchecked pointer. The stage and the unpaid upgrade price live in the save, and a completed
 * stage is only announced by signal. Update runs the payment lock and the damage pulse. Tower
 * points are spawned at the camp's marker nodes, for the current state or, on restoring, for each
 * stop in turn.
 */
#include "player/camp/PlayerCampView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "analytics/EventsManager.h"
#include "campaign/IEnemyState.h"
#include "campaign/IState.h"
#include "campaign/StatesManager.h"
#include "campaign/TriggerEventsSender.h"
#include "data/CommonOptions.h"
#include "data/DataManager.h"
#include "data/PlayerOptions.h"
#include "data/SaveInfo.h"
#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/ioc/Injector.h"
#include "platform/spline/SplineFollower.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/camp/PayCoinFlight.h"
#include "player/soldier/IPlayer.h"
#include "player/towers/CampTowerPointView.h"
#include "progression/StatsHelper.h"
#include "shared/HitpointsBar.h"
#include "shared/IHapticService.h"
#include "shared/IPayCoinSource.h"
#include "shared/ISoundsService.h"
#include "shared/PrefabsManager.h"
#include "shared/SaturatingMath.h"
#include "shared/Signals.h"

namespace player {

void PlayerCampView::Inject(platform::ioc::Injector& in) {
  in(playerOptions);
  in(statsHelper);
  in(statesManager);
  in(commonOptions);
  in(payCoins);
  in(prefabsManager);
  in(dataManager);
  in(eventsManager);
  in(startStateLoseEffectSignal);
  in(onPlayerCampHealthChangeSignal);
  in(tweenManager);
  // Scenes built for tests may have neither.
  in.Optional(soundsManager);
  in.Optional(hapticManager);
}

void PlayerCampView::Init(campaign::ITriggerEventsListener* eventsListener) {
  for (campaign::TriggerEventsSender* sender : triggerEventsSenders)
    if (sender) sender->SetListener(eventsListener);
  // The values are copied, so payDelayTime must be loaded from content before Init. Without player
  // options a batch is a single coin and no extra delay follows it.
  payment.Configure(payDelayTime, playerOptions ? playerOptions->MinMaxPayCoinStep : glm::ivec2(1),
                    playerOptions ? playerOptions->PayCoinDelay : 0.f);
  // Goes before the price label, which depends on whether health is full under the current
  // maximum.
  UpdateStats();
  UpdateCoinsText();
  UpdateUpgradeButtonState();
  // The repair sounds at the listener, wherever the camp stands.
  if (soundsManager && healSoundId < 0)
    healSoundId = soundsManager->CreateUniqueSoundId(shared::SoundType::BaseHeal, nullptr, false);
}

int PlayerCampView::CurrentCampStage() const {
  const data::SaveInfo* save = dataManager ? dataManager->SaveInfo() : nullptr;
  // A missing save counts as stage 0, which the label shows as level 1.
  if (!save || !save->CampStatsInfos) return 0;
  for (const data::CurrentCampStatsInfo& info : *save->CampStatsInfos)
    if (info.Type == shared::CampStatsType::HitPoints) return info.StageNum;
  return 0;
}

void PlayerCampView::UpdateStats() {
  // The saved stage may be anything: the label must not overflow on the way.
  const int stage = CurrentCampStage();
  if (levelText) levelText->text = "Level " + std::to_string(shared::SaturatingAdd(stage, 1).value);
  // An empty slot still takes up its index, so a gap in the list does not shift the objects of
  // later stages.
  for (size_t i = 0; i < stageObjects.size(); ++i)
    if (stageObjects[i]) stageObjects[i]->SetActive(ShowsStageObject(static_cast<int>(i), stage));
  const float max = statsHelper ? statsHelper->GetCurrentCampStatValue(shared::CampStatsType::HitPoints) : 0.f;
  health.SetMaxHitPoints(max);
  ShowHealth();
  UpdateUpgradeButtonState();
}

void PlayerCampView::ApplyDamage(float damageAmount) {
  // Hits on a destroyed camp stop here, so the loss is logged and signalled once until the flag is
  // cleared.
  if (health.IsDestroyed()) return;
  platform::core::GameObject* soldier = commonOptions ? commonOptions->PlayerObject() : nullptr;
  // While the soldier is dead the camp takes no damage, so its loss cannot start on top of his
  // death.
  if (const IPlayer* player = soldier ? soldier->GetComponent<IPlayer>() : nullptr; player && player->IsDead()) return;
  const bool destroyed = health.ApplyDamage(damageAmount);
  ShowHealth();
  UpdateUpgradeButtonState();
  // Damage can end full health, and then the label has to change from the upgrade price to the
  // repair price.
  UpdateCoinsText();
  if (destroyed) {
    eventsManager->LogCampDestroyed();
    startStateLoseEffectSignal->Dispatch();
  } else {
    // Zero starts the pulse, or restarts one that is under way; a negative value means that none
    // is running.
    damagePulse = 0;
  }
}

void PlayerCampView::ProcessStateStart() {
  if (hitpointsBar) hitpointsBar->gameObject().SetActive(true);
}

void PlayerCampView::ProcessStateWin() {
  if (hitpointsBar) hitpointsBar->gameObject().SetActive(false);
  // Clears only the flag: the hit points stay as they are.
  health.SetDestroyed(false);
}

void PlayerCampView::ProcessRevive() {
  health.Revive();
  ShowHealth();
  UpdateUpgradeButtonState();
}

void PlayerCampView::SpawnCampTowerPoints() {
  if (campaign::IState* state = statesManager ? statesManager->GetCurrentPlayerState() : nullptr)
    SpawnCampTowerPointsIn(*state);
}

void PlayerCampView::RestoreCampTowerPoints() {
  if (!statesManager) return;
  // The camp is still where the scene put it, at home, the first stop. For each later stop it is
  // set down where that state's win left it, its points are spawned around it, and it goes back.
  auto* follower = commonOptions && commonOptions->CampFollower
                       ? commonOptions->CampFollower->GetComponent<platform::spline::SplineFollower>()
                       : nullptr;
  // Both values are read before the loop moves the follower, since they decide how it is put back
  // afterwards.
  const bool placed = follower && follower->HasResult();
  const double percent = follower ? follower->percent() : 0.0;
  bool moved = false;
  for (campaign::IState* stop : statesManager->CampStops()) {
    // A stop that is not an enemy state carries no spline position, so its points go around the
    // camp wherever it stands at that moment. The order of the stops therefore matters.
    if (const auto* won = dynamic_cast<const campaign::IEnemyState*>(stop); won && follower) {
      // Must happen before the spawn below, which reads the positions of the marker nodes as the
      // camp stands now.
      follower->SetPercent(won->CampSplinePosition());
      moved = true;
    }
    SpawnCampTowerPointsIn(*stop);
  }
  // If no stop moved the camp, the follower is left alone; a restart would disturb it for nothing.
  if (!moved) return;
  if (placed)
    follower->SetPercent(percent);
  else
    follower->Restart();  // where its start would have put it
}

void PlayerCampView::SpawnCampTowerPointsIn(campaign::IState& state) {
  if (!prefabsManager) return;
  const shared::PrefabTemplate prefab = prefabsManager->LoadPrefab(state.CampTowerPointType());
  if (!prefab) return;
  auto& list = const_cast<std::vector<platform::core::GameObject*>&>(state.TowerPoints());
  // New points join the parent of the state's first point; with an empty list or an empty first
  // entry they get none.
  platform::core::Transform* parent = !list.empty() && list.front() ? list.front()->transform().parent() : nullptr;
  for (platform::core::GameObject* node : towerPoints) {
    if (!node) continue;
    platform::core::GameObject* point = prefabsManager->Instantiate(prefab, parent);
    if (!point) continue;
    // Set after the point has its parent, so that it ends up where the marker node is.
    point->transform().SetPosition(node->transform().position());
    if (auto* view = point->GetComponent<CampTowerPointView>()) view->InitTriggerPosition(node->transform());
    // The list belongs to the state and is only added to here, so call this once per state: a
    // second call would spawn another full set.
    list.push_back(point);
  }
  // This is the identity rotation, with w first as glm's constructor takes it.
  if (paySpot) paySpot->transform().SetRotation(glm::quat(1, 0, 0, 0));
}

void PlayerCampView::StartCoinPayingSequence(int payAmount) {
  // The accounting does not wait for the coin's flight; the rule holds the next coin back.
  PayCoinFlight::LaunchFromSoldier(*tweenManager, *payCoins, *commonOptions, transform(), payTarget,
                                   playerOptions->PayCoinSpeed, hapticManager);
  // Runs whether or not a coin took off, so a payment counts even when the source has none to
  // lend.
  ProcessCoinPaid(payAmount);
}

void PlayerCampView::ProcessCoinPaid(int amount) {
  data::SaveInfo* save = dataManager ? dataManager->SaveInfo() : nullptr;
  // The rule changes this copy through a reference, and writing it back below is what keeps a
  // partly paid upgrade. Without a save the change is dropped.
  int price = save ? save->SavedCampUpgradePrice : 0;
  const CampHealth::PayResult result =
      health.ProcessCoinPaid(amount, playerOptions ? playerOptions->CoinHpReairValue : 0.f, price);
  if (save) save->SavedCampUpgradePrice = price;
  switch (result) {
    case CampHealth::PayResult::StageCompleted:
      if (soundsManager) soundsManager->PlayByType(shared::SoundType::BaseUpgrade, &gameObject());
      OnCampUpgradeSignal.Dispatch();
      break;
    case CampHealth::PayResult::Repaired:
    // Partial and full repairs share the sound, bar, icons and log entry; only a full one also
    // sends the healed signal.
    case CampHealth::PayResult::FullyHealed:
      if (soundsManager && healSoundId >= 0) soundsManager->PlayById(healSoundId);
      ShowHealth();
      if (result == CampHealth::PayResult::FullyHealed) OnCampFullHealedSignal.Dispatch();
      UpdateUpgradeButtonState();
      // The cast drops the fraction, so 57.9 hit points are logged as 57.
      eventsManager->LogCampHealed(static_cast<int>(health.CurrentHitPoints()), CurrentCampStage());
      break;
    // A part payment of an upgrade lands here, since only the price label below has to change.
    default:
      break;
  }
  // Stays after the dispatches, so that a new price written to the save by a listener is the one
  // shown.
  UpdateCoinsText();
}

void PlayerCampView::UpdateUpgradeButtonState() {
  // The two icons exclude each other: a camp at full health offers the upgrade, any other the
  // repair.
  const bool full = health.IsFullHealth();
  if (upgradeIcon) upgradeIcon->SetActive(full);
  if (repairIcon) repairIcon->SetActive(!full);
}

void PlayerCampView::UpdateCoinsText() {
  if (!coinsText) return;
  if (health.IsFullHealth()) {
    const data::SaveInfo* save = dataManager ? dataManager->SaveInfo() : nullptr;
    const int price = save ? save->SavedCampUpgradePrice : 0;
    // A saved price of zero means there is nothing left to buy; a missing save reads the same.
    coinsText->text = price == 0 ? "MAX" : std::to_string(price);
  } else {
    coinsText->text = std::to_string(health.RepairPrice(playerOptions ? playerOptions->CoinHpReairValue : 0.f));
  }
}

void PlayerCampView::SetFill(float value) {
  // The clamp keeps an overshooting hold time from asking for more than a full image.
  if (fillProgress) fillProgress->fillAmount = std::clamp(value, 0.f, 1.f);
}

void PlayerCampView::ShowHealth() {
  if (hitpointsBar) hitpointsBar->SetProgress(health.Progress());
  // Sent even without a bar, and also when the numbers have not changed, so listeners should
  // expect repeats.
  onPlayerCampHealthChangeSignal->Dispatch(health.CurrentHitPoints(), health.MaxHitPoints());
}

void PlayerCampView::Update() {
  const float dt = world().time().deltaTime;
  // Ticks here and not on the pad, so the lock after a coin runs out even when the soldier has
  // stepped away.
  payment.Tick(dt);
  if (damagePulse >= 0 && pulseNode) {
    // Out to damageScalingAmount and back, one leg each.
    damagePulse += dt;
    // The floor avoids dividing by zero when content sets no scaling time.
    const float leg = std::max(damageScalingTime, 1e-4f);
    // Capped at 2 so that even a long frame ends the pulse at a scale of exactly 1.
    const float t = std::min(damagePulse / leg, 2.f);
    // With a time of 0.1 and an amount of 1.2, the scale is 1.1 after 0.05 seconds, 1.2 at 0.1 and
    // 1.1 again at 0.15.
    const float k = t <= 1 ? t : 2 - t;
    pulseNode->transform().SetLocalScale(glm::vec3(1 + (damageScalingAmount - 1) * k));
    if (t >= 2) damagePulse = -1;
  }
}

void PlayerCampView::Visit(platform::content::FieldVisitor& v) {
  // The strings are the keys that content uses, so a member can be renamed freely, but changing a
  // string means changing the content as well.
  v.Field("hitpointsBar", hitpointsBar);
  v.Field("stageObjects", stageObjects);
  v.Field("fillProgress", fillProgress);
  v.Field("triggerEventsSenders", triggerEventsSenders);
  v.Field("towerPoints", towerPoints);
  v.Field("payTarget", payTarget);
  v.Field("pulseNode", pulseNode);
  v.Field("coinsText", coinsText);
  v.Field("levelText", levelText);
  v.Field("repairIcon", repairIcon);
  v.Field("upgradeIcon", upgradeIcon);
  v.Field("paySpot", paySpot);
  v.Field("pointShowingTime", pointShowingTime);
  v.Field("textScalingTime", textScalingTime);
  v.Field("damageScalingTime", damageScalingTime);
  v.Field("damageScalingAmount", damageScalingAmount);
  v.Field("payDelayTime", payDelayTime);
}

}  // namespace player
