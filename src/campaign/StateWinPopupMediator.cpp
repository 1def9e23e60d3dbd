/*
 * Pays the reward for a won state, offers the same amount again for a rewarded video, and hands
 * the game back to play. Init takes the won state from the scene parameters and Show pays at once.
 * The popup closes through Hide, either from "No thanks" or after a paid video, and Hide restores
 * the flags and cameras that the win scene changed. Remove then handles what follows the popup:
 * offers, an interstitial and the upgrade tutorial.
 */
#include "campaign/StateWinPopupMediator.h"

#include <algorithm>

#include "analytics/EventsManager.h"
#include "campaign/IEnemyState.h"
#include "data/CommonOptions.h"
#include "data/DataManager.h"
#include "data/ICampaignProgress.h"
#include "data/IGameModel.h"
#include "data/RemoteConfigOptions.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/Injector.h"
#include "platform/sdk/IAds.h"
#include "shared/Debugger.h"
#include "shared/IAdsManager.h"
#include "shared/ICurrencyService.h"
#include "shared/Signals.h"

namespace campaign {

void StateWinPopupMediator::Inject(platform::ioc::Injector& in) {
  BaseScenePopupMediator::Inject(in);
  in(currencyManager);
  in(gameModel);
  in(commonOptions);
  in(adsManager);
  in(eventsManager);
  in(remoteConfigOptions);
  in(dataManager);
  in(statesManager);
  in(ads);
  in(levelPlayStartSignal);
  in(showUpgradeTutorialWhenPossibleSignal);
  in(tryShowOfferPopupSignal);
  in(OnFlyingCurrencyReceived);
}

// Reads the amount from the state on every call, so the state has to stay alive while the popup is
// in use. Without a state the reward is 0.
int StateWinPopupMediator::Reward() const { return winState ? winState->WinRewardAmount() : 0; }

void StateWinPopupMediator::Init(const std::any& sceneParameters) {
  BaseScenePopupMediator::Init(sceneParameters);
  connections.Listen(view->OnNoThanksButtonClick, [this] { Hide(); });
  connections.Listen(view->OnRewardButtonClick, [this] { ProcessRewardButtonClick(); });
  // The cast matches only the exact type IEnemyState*; a pointer to a concrete state class stored
  // in the std::any would yield null and end in the error below.
  IEnemyState* const* state = std::any_cast<IEnemyState*>(&sceneParameters);
  if (state && *state)
    Show(**state);
  else
    shared::Debugger::LogError("StateWinPopupMediator -> Enemy state ss NULL!");
}

void StateWinPopupMediator::Show(IEnemyState& state) {
  winState = &state;
  const int reward = Reward();
  // Paid as the popup opens, so closing the game under it loses nothing.
  currencyManager->AddCurrency(shared::CurrencyType::Soft, reward, true);
  // The second text shows the total with the video: a reward of 50 shows 50 and 100, and since 50
  // is already paid, the video adds only another 50.
  view->SetRewardTexts(reward, 2 * reward);
  view->Show();
  eventsManager->LogSuggestedRewarded(AdditionalRewardedName);
}

// Only announces the coins for display; the balance was already raised in Show, so adding currency
// here would pay twice.
void StateWinPopupMediator::ProcessShown() {
  OnFlyingCurrencyReceived->Dispatch(shared::CurrencyType::Soft, Reward(), nullptr);
}

void StateWinPopupMediator::ProcessRewardButtonClick() {
  if (isHidden) return;
  // Several clicks share one pair of listeners, otherwise a single paid video would add the reward
  // once per click.
  if (!isEventsAdded) {
    isEventsAdded = true;
    adEvents.Listen(ads->OnRewardedPaid(), [this](const std::string& placement, int) {
      if (placement == AdditionalRewardedName) ProcessRewardedPaid();
    });
    adEvents.Listen(ads->OnRewardedFailed(), [this](const std::string& placement) {
      if (placement == AdditionalRewardedName) ProcessRewardedFailed();
    });
  }
  eventsManager->LogRewardedCoinsClick(Reward());
  adsManager->ShowRewarded(AdditionalRewardedName);
}

void StateWinPopupMediator::RemoveAdEvents() {
  adEvents.DisconnectAll();
  isEventsAdded = false;
}

void StateWinPopupMediator::ProcessRewardedPaid() {
  // Disconnecting comes before the isHidden check, so the listeners go even when the result
  // arrives after the popup has closed.
  RemoveAdEvents();
  if (isHidden) return;
  eventsManager->LogRewardedCoinsDone(Reward());
  currencyManager->AddCurrency(shared::CurrencyType::Soft, Reward(), true);
  Hide();
}

// The popup stays open, unlike the lose popup, which treats a failed video as a refusal. As
// isEventsAdded is reset, the next click listens afresh and can try again.
void StateWinPopupMediator::ProcessRewardedFailed() {
  shared::Debugger::Log("StateWinPopupMediator -> Rewarded video failed!");
  RemoveAdEvents();
}

// The early return keeps a second close from dispatching the play start twice.
void StateWinPopupMediator::Hide() {
  if (isHidden) return;
  isHidden = true;
  view->Hide();
  gameModel->SetIsGameGoing(true);
  gameModel->SetIsLevelWin(false);
  if (commonOptions->CampVirtualCamera) commonOptions->CampVirtualCamera->SetActive(false);
  if (commonOptions->PlayerVirtualCamera) commonOptions->PlayerVirtualCamera->SetActive(true);
  // Sent last, so listeners find the game going and the player's camera active.
  // StateWinEffectMediator answers it by starting the countdown that removes the kept fireworks.
  levelPlayStartSignal->Dispatch();
}

void StateWinPopupMediator::Remove() {
  RemoveAdEvents();
  tryShowOfferPopupSignal->Dispatch(shared::ShowingOrderPopupCase::OnStateWinPopupClose);
  if (remoteConfigOptions->EnableIntersOnStateWinNoThanks())
    adsManager->ShowStateCompleteInter("interstitial_state_complete");
  const data::SaveInfo* save = dataManager->SaveInfo();
  // A missing save counts as a tutorial that has not been done.
  const bool upgradeDone = save && std::find(save->DoneTutorials.begin(), save->DoneTutorials.end(),
                                             shared::TutorialType::Upgrade) != save->DoneTutorials.end();
  // The state number must match exactly: with a setting of 2 the tutorial is requested while the
  // current state is 2, but not at 3, even if it was never done.
  if (remoteConfigOptions->UpgradeTutorialShowingStateNum() == statesManager->CurrentEnemyStateNum() && !upgradeDone)
    showUpgradeTutorialWhenPossibleSignal->Dispatch();
}

}  // namespace campaign
