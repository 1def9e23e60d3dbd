/*
 * Drives a tower point from the save, the trigger spots and the game's signals. OnRegister derives
 * the point's id, looks up its saved stage under that id and initialises the view with it. While
 * the player stays in a trigger, each physics step asks the payment rule for an amount, takes it
 * from the wallet and hands it to the view. The view reports a bought stage through its own
 * signal, which is passed on as TowerUpgradedSignal, and a won state makes the point check whether
 * it must be hidden.
 */
#include "player/towers/BaseTowerPointMediator.h"

#include "campaign/IState.h"
#include "campaign/StatesManager.h"
#include "campaign/TriggerEventsSender.h"
#include "data/DataManager.h"
#include "data/PlayerOptions.h"
#include "data/SaveInfo.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/ioc/Injector.h"
#include "player/soldier/IPlayer.h"
#include "player/towers/BaseTowerPointView.h"
#include "shared/ICoinWallet.h"
#include "shared/Signals.h"

namespace player {

void BaseTowerPointMediator::Inject(platform::ioc::Injector& in) {
  in(wallet);
  in(statesManager);
  in(dataManager);
  in(playerOptions);
  in(processStateWinSignal);
  in(towerUpgradedSignal);
}

void BaseTowerPointMediator::OnRegister() {
  if (!view) return;
  connections.Listen(processStateWinSignal, [this] { ProcessStateWin(); });
  viewConnections.Listen(view->OnTowerUpgradedSignal, [this] { ProcessTowerUpgraded(); });
  // The id must be set before the lookup, since FindSavedTower searches by view->Id(). Without an
  // entry the point starts at stage 0 with a saved price of 0.
  CalculatePointId();
  const data::SavedTowerInfo* saved = FindSavedTower();
  view->Init(this, saved ? saved->StageNumber : 0, saved ? saved->SavedPrice : 0);
  UpdatePointState();
}

// The result points into the save's own list, so read it at once and do not keep it. The current
// id is tried first, so an entry under the former id counts only when there is none under the new
// one.
const data::SavedTowerInfo* BaseTowerPointMediator::FindSavedTower() const {
  const data::SaveInfo* save = dataManager ? dataManager->SaveInfo() : nullptr;
  if (!save) return nullptr;
  auto find = [&](const std::string& id) -> const data::SavedTowerInfo* {
    for (const data::SavedTowerInfo& saved : save->SavedTowerInfos)
      if (saved.Id == id) return &saved;
    return nullptr;
  };
  if (const data::SavedTowerInfo* saved = find(view->Id())) return saved;
  // The next save writes the point under its own id.
  const std::string former = FormerPointId(StateOrder());
  return former.empty() ? nullptr : find(former);
}

void BaseTowerPointMediator::OnRemove() {
  // The view's own signal dies with the view; only the shared signal must be let go here,
  // and the triggers, which outlive this mediator when the context goes first.
  connections.DisconnectAll();
  for (auto* sender : {view->buildTrigger, view->upgradeTrigger})
    if (sender && sender->Listener() == this) sender->SetListener(nullptr);
}

int BaseTowerPointMediator::StateOrder() const {
  const campaign::IState* state = statesManager ? statesManager->GetObjectParentState(view->transform()) : nullptr;
  // A point outside any state, or without a states manager, gets order 0.
  return state ? state->Order() : 0;
}

std::string BaseTowerPointMediator::PointId(int stateOrder) const {
  return TowerPointStages::MakeId(stateOrder, view->transform().GetSiblingIndex());
}

void BaseTowerPointMediator::CalculatePointId() { view->SetId(PointId(StateOrder())); }

void BaseTowerPointMediator::OnTriggerStayEvent(platform::core::GameObject& other) {
  if (!view || !other.CompareTag(PlayerTag)) return;
  const IPlayer* player = other.GetComponentInParent<IPlayer>();
  PaymentRule::Situation s;
  s.payeeAccepts = !view->IsUpgradedToMax();
  // A collider without an IPlayer above it counts as standing still.
  s.currentSpeed = player ? player->CurrentSpeed() : 0.f;
  s.softBalance = wallet ? wallet->SoftBalance() : 0;
  s.streak = view->PayStreak();
  s.priceCap = view->CurrentUpgradePrice();
  // Stay events follow the physics step, so the hold is measured with fixedDeltaTime and not the
  // frame time.
  const int amount = view->Payment().Stay(view->world().time().fixedDeltaTime, s);
  // Shown before the early return, so the bar also moves during steps in which no coins are due.
  view->SetDelayFillProgress(view->Payment().FillProgress());
  if (amount <= 0) return;
  wallet->RemoveSoft(amount);
  view->StartCoinPayingSequence(amount);
}

void BaseTowerPointMediator::OnTriggerExitEvent(platform::core::GameObject& other) {
  if (!view || !other.CompareTag(PlayerTag)) return;
  view->Payment().ResetPayDelay();
  view->SetDelayFillProgress(0);
}

void BaseTowerPointMediator::ProcessTowerUpgraded() {
  view->Payment().ResetPayDelay();
  towerUpgradedSignal->Dispatch(view->Id());
}

void BaseTowerPointMediator::ProcessStateWin() {
  if (view && view->gameObject().activeInHierarchy()) UpdatePointState();
}

// A point without a tower is deactivated as a whole, while a built tower stays in place and loses
// just its upgrade spot.
void BaseTowerPointMediator::UpdatePointState() {
  if (!statesManager) return;
  const campaign::IState* state = statesManager->GetObjectParentState(view->transform());
  if (!state || !statesManager->NeedHideTowerPointsOnState(*state)) return;
  if (!view->CurrentTowerObject())
    view->gameObject().SetActive(false);
  else
    view->DisableUpgradeButton();
}

}  // namespace player
