/*
 * Decides what a lost state leads to, depending on which button the player presses and how the
 * video ends. Init connects the view's two buttons, and the revive path starts listening for video
 * results only on its first click. A paid video dispatches the revive signal, while a failed one
 * falls through to the same path as "No thanks". Both button handlers and both video handlers
 * start by checking isShown, which Hide clears, so one popup reaches at most one outcome.
 */
#include "campaign/StateLosePopupMediator.h"

#include "analytics/EventsManager.h"
#include "data/CommonOptions.h"
#include "data/ICampaignProgress.h"
#include "data/IGameModel.h"
#include "data/IPlayerLife.h"
#include "data/RemoteConfigOptions.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/Injector.h"
#include "platform/sdk/IAds.h"
#include "shared/Debugger.h"
#include "shared/IAdsManager.h"
#include "shared/IPlayerCamp.h"
#include "shared/Signals.h"

namespace campaign {

void StateLosePopupMediator::Inject(platform::ioc::Injector& in) {
  BaseScenePopupMediator::Inject(in);
  in(gameModel);
  in(commonOptions);
  in(eventsManager);
  in(adsManager);
  in(remoteConfigOptions);
  in(statesManager);
  in(ads);
  in(processStateLoseSignal);
  in(reviveBaseSignal);
  in(respawnPlayerSignal);
}

// The comparison is inclusive: with a threshold of 3 and the camp standing, a death in state 2 is
// forgiven and one in state 3 loses the attempt. A destroyed camp loses it at any state number.
bool StateLosePopupMediator::DeclineLosesAttempt(bool campDestroyed, int currentEnemyStateNum,
                                                 int playerDeathEnablingStateNum) {
  return campDestroyed || currentEnemyStateNum >= playerDeathEnablingStateNum;
}

void StateLosePopupMediator::Init(const std::any& sceneParameters) {
  BaseScenePopupMediator::Init(sceneParameters);
  connections.Listen(view->OnNoThanksButtonClick, [this] { ProcessNoThanks(); });
  connections.Listen(view->OnReviveButtonClick, [this] { ProcessReviveClick(); });
  eventsManager->LogWaveEvent(platform::sdk::ProgressionStatus::Fail);
  isShown = true;
  view->Show();
  eventsManager->LogSuggestedRewarded(ReviveBaseAdName);
}

bool StateLosePopupMediator::IsCampDestroyed() const {
  const shared::IPlayerCamp* camp = gameModel->PlayerCamp();
  return camp && camp->IsDestroyed();
}

// A missing player object or life component counts as alive, so no interstitial is shown on
// account of the player's death.
bool StateLosePopupMediator::IsPlayerDead() const {
  const platform::core::GameObject* player = commonOptions->PlayerObject();
  const data::IPlayerLife* life = player ? player->GetComponent<data::IPlayerLife>() : nullptr;
  return life && life->IsDead();
}

void StateLosePopupMediator::Hide() {
  isShown = false;
  view->Hide();
}

void StateLosePopupMediator::ProcessNoThanks() {
  if (!isShown) return;
  // Read once, so the interstitial choice and the outcome below judge the same camp state.
  const bool campDestroyed = IsCampDestroyed();
  if ((remoteConfigOptions->EnableIntersOnPlayerDeath() && IsPlayerDead()) ||
      (remoteConfigOptions->EnableIntersOnCampDestroyed() && campDestroyed))
    adsManager->ShowInter(NoThanksInterName, false);
  if (DeclineLosesAttempt(campDestroyed, statesManager->CurrentEnemyStateNum(),
                          remoteConfigOptions->PlayerDeathEnablingStateNum())) {
    Hide();
    processStateLoseSignal->Dispatch();
    return;
  }
  RemoveAdEvents();
  Hide();
  eventsManager->LogPlayerRespawn();
  respawnPlayerSignal->Dispatch();
}

void StateLosePopupMediator::ProcessReviveClick() {
  if (!isShown) return;
  eventsManager->LogReviveButtonClick();
  // Repeated clicks must not add a second pair of listeners, or one paid video would be handled
  // twice.
  if (!isEventsAdded) {
    isEventsAdded = true;
    adEvents.Listen(ads->OnRewardedPaid(), [this](const std::string& placement, int) {
      // The ads service reports results for other placements too, so each handler filters by name.
      if (placement == ReviveBaseAdName) ProcessReviveRewardedEnd();
    });
    adEvents.Listen(ads->OnRewardedFailed(), [this](const std::string& placement) {
      if (placement == ReviveBaseAdName) ProcessReviveRewardedFailed();
    });
  }
  adsManager->ShowRewarded(ReviveBaseAdName);
}

void StateLosePopupMediator::RemoveAdEvents() {
  adEvents.DisconnectAll();
  isEventsAdded = false;
}

void StateLosePopupMediator::ProcessReviveRewardedEnd() {
  if (!isShown) return;
  shared::Debugger::Log("StateLosePopup -> ProcessReviveRewardedEnd");
  eventsManager->LogReviveFinished();
  Hide();
  reviveBaseSignal->Dispatch();
  RemoveAdEvents();
}

void StateLosePopupMediator::ProcessReviveRewardedFailed() {
  if (!isShown) return;
  shared::Debugger::Log("StateLosePopup -> ProcessReviveRewardedFailed");
  // Clearing the listeners also resets isEventsAdded. The failure then counts as a refusal, with
  // the same interstitial check and the same lost-or-respawn choice.
  RemoveAdEvents();
  ProcessNoThanks();
}

void StateLosePopupMediator::Remove() { RemoveAdEvents(); }

}  // namespace campaign
