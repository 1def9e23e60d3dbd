/*
 * Connects the button to the level signals, a timed routine and the ad callbacks. SetUp copies the
 * remote values, at once or after a wait, and level signals are ignored until it has run. Cycle
 * then shows and hides the button and raises currShowIdx, from which CurrentAmount derives the
 * offer. A click stores the amount and stops the cycle; the paid or failed callback starts it
 * again.
 */
#include "economy/RewardedCoinsButtonMediator.h"

#include <string>

#include "analytics/EventsManager.h"
#include "data/ICampaignProgress.h"
#include "data/RemoteConfigOptions.h"
#include "economy/RewardedCoinsAmount.h"
#include "platform/ioc/Injector.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/Wait.h"
#include "platform/sdk/IAds.h"
#include "platform/tween/TweenManager.h"
#include "shared/Debugger.h"
#include "shared/IAdsManager.h"
#include "shared/ICurrencyService.h"
#include "shared/Signals.h"

namespace economy {

void RewardedCoinsButtonMediator::Inject(platform::ioc::Injector& in) {
  in(remoteConfigOptions);
  in(currencyManager);
  in(eventsManager);
  in(adsManager);
  in(ads);
  in(statesManager);
  in(routines);
  in(tweens);
  in(levelPlayStartSignal);
  in(levelPlayEndSignal);
}

void RewardedCoinsButtonMediator::OnRegister() {
  connections.Listen(view->OnClick, [this] { ProcessClick(); });
  connections.Listen(levelPlayStartSignal, [this] { ProcessLevelStart(); });
  connections.Listen(levelPlayEndSignal, [this] { ProcessLevelEnd(); });
  // Keeps the button out of sight until SetUp has given it an amount.
  view->HideImmediately();
  if (remoteConfigOptions->IsRemoteReady()) {
    SetUp();
    return;
  }
  setUpDelay = tweens->CreateSequence(view);
  setUpDelay.AppendInterval(ConfigWaitSeconds)
      .AppendCallback([this] {
        // A missing configuration is only logged: SetUp still runs, with whatever values the
        // options object returns at that moment.
        if (!remoteConfigOptions->IsRemoteReady())
          shared::Debugger::Log("RewardedCoinsButtonMediator -> Config isn't initialized!");
        SetUp();
      })
      .SetUnscaledTime();
}

void RewardedCoinsButtonMediator::OnRemove() {
  // Cancels the pending wait, so SetUp cannot start a new cycle after the mediator has been
  // removed.
  setUpDelay.Kill();
  RemoveAdEvents();
  StopCycle();
}

void RewardedCoinsButtonMediator::SetUp() {
  // Read once: a remote configuration that comes later changes nothing for this scene.
  inflation = remoteConfigOptions->CoinsRvInflation();
  showDelay = remoteConfigOptions->CoinsButtonShowingDelay();
  showTime = remoteConfigOptions->CoinsButtonShowingTime();
  rewardedButtonCoinsDefaultAmount = remoteConfigOptions->RewardedButtonCoinsDefaultAmount();
  coinsButtonStateInfos = remoteConfigOptions->CoinsButtonStateInfos();
  // Must be set before ProcessLevelStart is called below, which returns at once while this is
  // false.
  setUp = true;
  view->SetCoinsAmount(CurrentAmount());
  if (IsButtonAlwaysShowing()) {
    view->ShowWithFade();
    return;
  }
  // A start signal that came before setup was ignored, so the cycle is started here as if the
  // level had just begun.
  ProcessLevelStart();
}

// Both conditions are needed: with inflation on, a delay of 0 still runs the cycle, because the
// amount has to grow from showing to showing.
bool RewardedCoinsButtonMediator::IsButtonAlwaysShowing() const { return showDelay == 0 && !inflation; }

int RewardedCoinsButtonMediator::CurrentAmount() const {
  const int state = statesManager->CurrentEnemyStateNum();
  return RewardedCoinsAmount::Amount(inflation, rewardedButtonCoinsDefaultAmount, coinsButtonStateInfos, state,
                                     currShowIdx);
}

void RewardedCoinsButtonMediator::ProcessLevelStart() {
  if (!setUp || IsButtonAlwaysShowing()) return;
  currShowIdx = 0;
  StartCycle();
}

void RewardedCoinsButtonMediator::ProcessLevelEnd() {
  if (!setUp || IsButtonAlwaysShowing()) return;
  StopCycle();
  view->HideImmediately();
}

void RewardedCoinsButtonMediator::StartCycle() {
  // Ends a running cycle first, so two routines never drive the same view.
  StopCycle();
  if (inflation && !RewardedCoinsAmount::HasEntry(coinsButtonStateInfos, statesManager->CurrentEnemyStateNum()))
    shared::Debugger::LogError("RewardedCoinsButtonMediator -> No coins button entry for state number " +
                               std::to_string(statesManager->CurrentEnemyStateNum()) + "; the default amount is used");
  cycle = routines->Start(view, Cycle());
}

void RewardedCoinsButtonMediator::StopCycle() {
  if (routines && routines->IsRunning(cycle)) routines->Stop(cycle);
  cycle = {};
  if (view) view->HideImmediately();
}

// Loops without an end of its own; StopCycle is what ends it. With a delay of 20 and a show time
// of 10, the button appears at 20, starts to fade out at 30 and appears again at 50.
platform::routines::Routine RewardedCoinsButtonMediator::Cycle() {
  view->HideImmediately();
  for (;;) {
    co_await platform::routines::WaitForSeconds(showDelay);
    view->SetCoinsAmount(CurrentAmount());
    view->ShowWithFade();
    co_await platform::routines::WaitForSeconds(showTime);
    view->HideWithFade();
    ++currShowIdx;
  }
}

void RewardedCoinsButtonMediator::ProcessClick() {
  // One request at a time: while the ad listeners are connected, further presses do nothing. This
  // matters for the permanent button, which stays visible after a press.
  if (isEventsAdded) return;
  clickedAmount = CurrentAmount();
  eventsManager->LogRewardedCoinsClick(clickedAmount);
  isEventsAdded = true;
  // The listeners are connected before ShowRewarded is called, so a result reported during that
  // call is still received. The placement test ignores results of other rewarded videos.
  adEvents.Listen(ads->OnRewardedPaid(), [this](const std::string& placement, int) {
    if (placement == RewardedCoinsAdName) ProcessPaid();
  });
  adEvents.Listen(ads->OnRewardedFailed(), [this](const std::string& placement) {
    if (placement == RewardedCoinsAdName) ProcessFailed();
  });
  if (!IsButtonAlwaysShowing()) StopCycle();
  adsManager->ShowRewarded(RewardedCoinsAdName);
}

void RewardedCoinsButtonMediator::ProcessPaid() {
  // Disconnecting before the grant means that a repeated paid callback finds no listener and adds
  // no coins.
  RemoveAdEvents();
  // The amount the player saw on the button when he pressed it.
  eventsManager->LogRewardedCoinsDone(clickedAmount);
  currencyManager->AddCurrency(shared::CurrencyType::Soft, clickedAmount, true);
  currShowIdx = 0;
  if (!IsButtonAlwaysShowing()) StartCycle();
}

void RewardedCoinsButtonMediator::ProcessFailed() {
  RemoveAdEvents();
  // Unlike a paid video, a failed one leaves currShowIdx as it is, so the growth reached so far is
  // kept.
  if (!IsButtonAlwaysShowing()) StartCycle();
}

void RewardedCoinsButtonMediator::RemoveAdEvents() {
  adEvents.DisconnectAll();
  isEventsAdded = false;
}

}  // namespace economy
