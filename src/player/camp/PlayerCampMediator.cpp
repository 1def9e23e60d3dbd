/*
 * Turns game signals and pay spot triggers into calls on the camp view, and turns the view's own
 * signals into changes of the save. While the soldier stands on the spot, each physics step
 * describes the situation to the payment rule; a batch it allows is taken from the wallet and
 * passed to the view. The view reports a finished stage or a full repair back through its signals,
 * and both end by restarting the hold. The saved upgrade price is shared: the view pays it down,
 * and this class sets the next one.
 */
#include "player/camp/PlayerCampMediator.h"

#include "analytics/EventsManager.h"
#include "campaign/IEnemy.h"
#include "campaign/IEnemyState.h"
#include "campaign/StatesManager.h"
#include "campaign/TriggerEventsSender.h"
#include "data/CommonOptions.h"
#include "data/DataManager.h"
#include "data/IGameModel.h"
#include "data/SaveInfo.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/ioc/Injector.h"
#include "platform/spline/SplineFollower.h"
#include "player/soldier/IPlayer.h"
#include "progression/StatsHelper.h"
#include "shared/ICoinWallet.h"
#include "shared/SaturatingMath.h"
#include "shared/Signals.h"

namespace player {

void PlayerCampMediator::Inject(platform::ioc::Injector& in) {
  in(gameModel);
  in(statesManager);
  in(dataManager);
  in(eventsManager);
  in(commonOptions);
  in(statsHelper);
  in(wallet);
  in(onPlayerCampAttacked);
  in(levelPlayStartSignal);
  in(processLevelWinSignal);
  in(spawnCampTowerPointsSignal);
  in(reviveBaseSignal);
  in(campStatsUpdatedSignal);
  in(setHintDirectionSignal);
}

void PlayerCampMediator::OnRegister() {
  if (!view) return;
  connections.Listen(onPlayerCampAttacked, [this](float damage) { ProcessPlayerCampAttacked(damage); });
  connections.Listen(processLevelWinSignal, [this] { view->ProcessStateWin(); });
  connections.Listen(levelPlayStartSignal, [this] { view->ProcessStateStart(); });
  connections.Listen(spawnCampTowerPointsSignal, [this] { view->SpawnCampTowerPoints(); });
  connections.Listen(reviveBaseSignal, [this] { view->ProcessRevive(); });
  connections.Listen(campStatsUpdatedSignal, [this] { view->UpdateStats(); });
  viewConnections.Listen(view->OnCampUpgradeSignal, [this] { ProcessCampUpgraded(); });
  viewConnections.Listen(view->OnCampFullHealedSignal, [this] { ProcessCampHealed(); });

  data::SaveInfo* save = dataManager ? dataManager->SaveInfo() : nullptr;
  // A negative saved price means none has been set yet. It is filled in before view->Init, which
  // already shows the price in the coins text.
  if (save && save->SavedCampUpgradePrice < 0 && statsHelper)
    save->SavedCampUpgradePrice = statsHelper->GetCurrentCampStatUpgradeCost(shared::CampStatsType::HitPoints);
  view->Init(this);
  // Before the camp is moved to its saved place: the restore starts from home.
  view->RestoreCampTowerPoints();
  SetCampSavedPosition();
  // Published last, so whoever reads PlayerCamp from the model gets a camp that is set up and in
  // place.
  if (gameModel) gameModel->SetPlayerCamp(view);
}

void PlayerCampMediator::OnRemove() {
  connections.DisconnectAll();
  viewConnections.DisconnectAll();
  // The pay spot's trigger outlives this mediator when the context goes first.
  for (auto* sender : view->triggerEventsSenders)
    if (sender && sender->Listener() == this) sender->SetListener(nullptr);
  // Cleared only while the model still points at this view, so a camp published since then is
  // kept.
  if (gameModel && gameModel->PlayerCamp() == view) gameModel->SetPlayerCamp(nullptr);
}

void PlayerCampMediator::SetCampSavedPosition() {
  const data::SaveInfo* save = dataManager ? dataManager->SaveInfo() : nullptr;
  // Without saved states the camp stays where the scene put it.
  if (!save || save->SavedStates.empty() || !statesManager || !commonOptions || !commonOptions->CampFollower) return;
  const auto* state = dynamic_cast<const campaign::IEnemyState*>(statesManager->GetCurrentPlayerState());
  if (!state) return;
  if (auto* follower = commonOptions->CampFollower->GetComponent<platform::spline::SplineFollower>())
    follower->SetStartPercent(state->CampSplinePosition());
}

void PlayerCampMediator::ProcessPlayerCampAttacked(float damage) {
  const data::SaveInfo* save = dataManager->SaveInfo();
  // Until the first full repair has been saved, a hit sends the pay spot as the hint's target, but
  // not while the enemy state number is 0. ProcessCampHealed sends null once that repair is done.
  if (save && !save->BaseHealed && statesManager->CurrentEnemyStateNum() > 0)
    setHintDirectionSignal->Dispatch(view->paySpot);
  view->ApplyDamage(damage);
}

void PlayerCampMediator::OnTriggerEnterEvent(platform::core::GameObject& other) {
  if (!other.CompareTag(EnemyTag)) return;
  // The tagged body may be a child of the enemy's object, so the component is looked up through
  // its parents.
  if (campaign::IEnemy* enemy = other.GetComponentInParent<campaign::IEnemy>()) enemy->ProcessPlayerBaseReached();
}

// Runs the payment rule for one physics step. At full health coins go towards the next stage and
// are capped by the remaining price; below it they repair, with no cap but the balance.
void PlayerCampMediator::OnTriggerStayEvent(platform::core::GameObject& other) {
  if (!other.CompareTag(PlayerTag)) return;
  const IPlayer* player = other.GetComponentInParent<IPlayer>();
  data::SaveInfo* save = dataManager ? dataManager->SaveInfo() : nullptr;
  const bool full = view->IsFullHealth();
  const bool maxed = statsHelper && statsHelper->IsCampStatUpgradedToMax(shared::CampStatsType::HitPoints);
  PaymentRule::Situation s;
  // A camp at its last stage still takes coins while it is damaged.
  s.payeeAccepts = !(full && maxed);
  s.currentSpeed = player ? player->CurrentSpeed() : 0.f;
  s.softBalance = wallet ? wallet->SoftBalance() : 0;
  if (full) {
    const int stageCost =
        statsHelper ? statsHelper->GetCurrentCampStatUpgradeCost(shared::CampStatsType::HitPoints) : 0;
    s.priceCap = save ? save->SavedCampUpgradePrice : 0;
    // The streak is 0 while the whole stage price is owed and 1 once part of it is paid: with a
    // stage cost of 100, a remaining 100 gives 0 and a remaining 60 gives 1.
    s.streak = PaymentRule::PriceStreak(s.priceCap, stageCost);
  } else {
    // The more hit points are missing, the bigger the batch: 25 of 100 gives a streak of 0.75, so
    // a step range of 1 to 5 yields 4 coins.
    s.streak = PaymentRule::RepairStreak(view->CurrentHitPoints(), view->MaxHitPoints());
  }
  const int amount = view->Payment().Stay(view->world().time().fixedDeltaTime, s);
  view->SetFill(view->Payment().FillProgress());
  if (amount <= 0) return;
  // The wallet is charged first, because the next call may complete the stage, and
  // ProcessCampUpgraded then calls SaveAll before returning.
  wallet->RemoveSoft(amount);
  view->StartCoinPayingSequence(amount);
}

void PlayerCampMediator::OnTriggerExitEvent(platform::core::GameObject& other) {
  if (other.CompareTag(PlayerTag)) ResetPayDelay();
}

void PlayerCampMediator::ResetPayDelay() {
  view->Payment().ResetPayDelay();
  view->SetFill(0);
}

// Runs when the saved price has reached 0. The stage is raised before the stats helper is asked
// about the maximum and the next cost, and the save is written after both have changed.
void PlayerCampMediator::ProcessCampUpgraded() {
  data::SaveInfo* save = dataManager ? dataManager->SaveInfo() : nullptr;
  if (save && save->CampStatsInfos) {
    for (data::CurrentCampStatsInfo& info : *save->CampStatsInfos)
      if (info.Type == shared::CampStatsType::HitPoints) {
        info.StageNum = shared::SaturatingAdd(info.StageNum, 1).value;
        eventsManager->LogCampUpgraded(info.StageNum);
      }
  }
  // At the last stage the price is left at 0, which UpdateCoinsText shows as MAX.
  if (statsHelper && statsHelper->IsCampStatUpgradedToMax(shared::CampStatsType::HitPoints)) {
    view->UpdateUpgradeButtonState();
  } else if (save && statsHelper) {
    save->SavedCampUpgradePrice = statsHelper->GetCurrentCampStatUpgradeCost(shared::CampStatsType::HitPoints);
  }
  if (dataManager) dataManager->SaveAll();
  view->UpdateStats();
  view->UpdateCoinsText();
  ResetPayDelay();
}

void PlayerCampMediator::ProcessCampHealed() {
  const data::SaveInfo* save = dataManager ? dataManager->SaveInfo() : nullptr;
  // The healed mark is saved once; later full repairs only restart the hold.
  if (save && !save->BaseHealed && statesManager && statesManager->CurrentEnemyStateNum() > 0) {
    dataManager->SaveBaseHealed();
    setHintDirectionSignal->Dispatch(nullptr);
  }
  ResetPayDelay();
}

}  // namespace player
