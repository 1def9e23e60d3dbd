#include "app/CheckAnyStartMessagesToShowCommand.h"

#include <algorithm>

#include "app/SceneLoader.h"
#include "data/DataManager.h"
#include "data/ICampaignProgress.h"
#include "data/IGameModel.h"
#include "data/RemoteConfigOptions.h"
#include "platform/ioc/Injector.h"
#include "platform/routines/Wait.h"
#include "shared/CoroutineExecutor.h"
#include "shared/Debugger.h"
#include "shared/GlobalConfigHelper.h"
#include "shared/Signals.h"

namespace app {

void CheckAnyStartMessagesToShowCommand::Inject(platform::ioc::Injector& in) {
  in(dataManager);
  in(remoteConfigOptions);
  in(coroutineExecutor);
  in(statesManager);
  in(showUpgradeTutorialWhenPossibleSignal);
  in(gameModel);
  in(globalConfigHelper);
  in(tryShowOfferPopupSignal);
}

void CheckAnyStartMessagesToShowCommand::Execute() {
  Retain();
  coroutineExecutor->StartCoroutine(ShowStartMessagesRoutine());
}

bool CheckAnyStartMessagesToShowCommand::ShouldStartUpgradeTutorial() const {
  const data::SaveInfo* save = dataManager->SaveInfo();
  if (!save) return false;
  const auto& done = save->DoneTutorials;
  auto has = [&done](shared::TutorialType type) { return std::find(done.begin(), done.end(), type) != done.end(); };
  // With a threshold of 3, a player who has finished Basic but not Upgrade qualifies at state 3 or
  // later, not at state 2.
  return has(shared::TutorialType::Basic) && !has(shared::TutorialType::Upgrade) &&
         statesManager->CurrentEnemyStateNum() >= remoteConfigOptions->UpgradeTutorialShowingStateNum();
}

bool CheckAnyStartMessagesToShowCommand::ShouldOfferOnEntering() const {
  // A reload after a lost state comes from the main scene itself: no offer then. The loading
  // scene names itself only once the main scene is up, so on the first start the name may
  // still be empty here.
  return globalConfigHelper->PreviousSceneName != SceneLoader::MainSceneName &&
         statesManager->CurrentEnemyStateNum() >= remoteConfigOptions->StarterPackShowingStateNum();
}

platform::routines::Routine CheckAnyStartMessagesToShowCommand::ShowStartMessagesRoutine() {
  // Three frames, so that every view of the main scene has registered.
  for (int i = 0; i < 3; ++i) co_await platform::routines::WaitForEndOfFrame();
  shared::Debugger::Log("CheckAnyStartMessagesToShowCommand -> ShowStartMessagesRoutine start");
  // The tutorial's own command waits for the popups to close.
  if (ShouldStartUpgradeTutorial()) showUpgradeTutorialWhenPossibleSignal->Dispatch();
  data::IGameModel* model = gameModel;
  co_await platform::routines::WaitUntil([model] { return model->IsGameGoing(); });
  shared::Debugger::Log("CheckAnyStartMessagesToShowCommand -> Game is going start");
  if (ShouldOfferOnEntering()) {
    shared::Debugger::Log("CheckAnyStartMessagesToShowCommand -> TryShowOfferPopupSignal");
    tryShowOfferPopupSignal->Dispatch(shared::ShowingOrderPopupCase::OnGameEntered);
  }
  Release();
}

}  // namespace app
