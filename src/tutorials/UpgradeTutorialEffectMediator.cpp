/*
 * Walks the player through a first weapon upgrade while the game is held. A start request either
 * begins the tutorial at once or leaves a routine polling until the first weapon can be upgraded.
 * Stage 0 then stays up until the upgrade popup's scene loads, and two frames later the next stage
 * frames a target inside that popup. The first weapon upgrade after that ends the effect, stores
 * the done mark and lets the game go on. The two routine handles and three connections record
 * which of these waits is open, so each step clears its own before the next begins.
 */
#include "tutorials/UpgradeTutorialEffectMediator.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/IGameModel.h"
#include "data/PlayerOptions.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ioc/Injector.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/Wait.h"
#include "progression/PlayerUpgradePopupView.h"
#include "progression/StatsHelper.h"
#include "progression/UpgradePurchaseRule.h"
#include "shared/Debugger.h"
#include "shared/IAdsManager.h"
#include "shared/ICoinWallet.h"
#include "shared/Signals.h"
#include "shared/popups/IViewsManager.h"
#include "shared/popups/SceneViewInfo.h"

namespace tutorials {

void UpgradeTutorialEffectMediator::Inject(platform::ioc::Injector& in) {
  in(gameModel);
  in(dataManager);
  in(startUpgradeTutorialSignal);
  in(weaponUpgradedSignal);
  in(onSceneViewLoadedSignal);
  in(routineRunner);
  in(statsHelper);
  in(playerOptions);
  in(wallet);
  in.Optional(adsManager);
  in.Optional(viewsManager);
}

void UpgradeTutorialEffectMediator::OnRegister() {
  if (!view) return;
  // With no save to read, the tutorial counts as not done and still listens for its start.
  const data::SaveInfo* save = dataManager->SaveInfo();
  if (save && std::find(save->DoneTutorials.begin(), save->DoneTutorials.end(), shared::TutorialType::Upgrade) !=
                  save->DoneTutorials.end())
    return;
  startListener = startUpgradeTutorialSignal->AddListener([this] { RequestStart(); });
}

// Both routines and all listeners call back into this mediator, so none may outlive its
// registration.
void UpgradeTutorialEffectMediator::OnRemove() {
  if (pendingStart.IsValid()) routineRunner->Stop(pendingStart);
  pendingStart = {};
  if (pendingMove.IsValid()) routineRunner->Stop(pendingMove);
  pendingMove = {};
  startListener.Disconnect();
  viewLoadedListener.Disconnect();
  weaponListener.Disconnect();
}

bool UpgradeTutorialEffectMediator::CanUpgradeFirstWeapon() const {
  // An empty weapon list or a null first entry means no upgrade, so a requested start keeps
  // waiting.
  if (playerOptions->Weapons.empty() || !playerOptions->Weapons.front()) return false;
  // Without an ads manager no video is ever ready, which leaves coins as the way to upgrade.
  const bool videoReady = adsManager && adsManager->IsRewaredeAvailalble();
  using progression::WeaponButtonAction;
  const WeaponButtonAction action = progression::UpgradePurchaseRule::ForWeapon(
      *statsHelper, *playerOptions->Weapons.front(), wallet->SoftBalance(), videoReady);
  return action == WeaponButtonAction::UpgradeWithCoins || action == WeaponButtonAction::UpgradeByVideo ||
         action == WeaponButtonAction::UnlockByVideo;
}

void UpgradeTutorialEffectMediator::RequestStart() {
  // While a start is pending a further request is dropped, since the waiting routine will serve
  // it.
  if (view->IsShown() || pendingStart.IsValid()) {
    if (view->IsShown()) StartTutorialEffect();  // a second start begins again
    return;
  }
  if (CanUpgradeFirstWeapon()) {
    StartTutorialEffect();
    return;
  }
  pendingStart = routineRunner->Start(view, StartWhenItCanEnd());
}

platform::routines::Routine UpgradeTutorialEffectMediator::StartWhenItCanEnd() {
  // Play goes on meanwhile: the coins come from the next fights, or a video becomes ready.
  UpgradeTutorialEffectMediator* self = this;
  // All conditions must hold in the same check: a popup may have opened, or the game been halted,
  // during the wait.
  auto ready = [self] {
    return self->CanUpgradeFirstWeapon() && self->gameModel->IsGameGoing() &&
           !(self->viewsManager && self->viewsManager->HasDialogPopups());
  };
  co_await platform::routines::WaitUntil(ready);
  // Cleared first, or RequestStart would go on treating a finished wait as pending.
  pendingStart = {};
  StartTutorialEffect();
}

void UpgradeTutorialEffectMediator::StartTutorialEffect() {
  // A second start (the state win and the start-of-game check may both ask) begins again.
  if (pendingMove.IsValid()) routineRunner->Stop(pendingMove);
  pendingMove = {};
  weaponListener.Disconnect();
  currentTutorialStage = 0;
  gameModel->SetIsGameGoing(false);
  view->StartEffect();
  view->StartTutorialStage(0);
  viewLoadedListener.Disconnect();
  viewLoadedListener =
      onSceneViewLoadedSignal->AddListener([this](shared::SceneViewInfo* info) { ProcessViewLoaded(info); });
}

void UpgradeTutorialEffectMediator::ProcessViewLoaded(shared::SceneViewInfo* info) {
  if (!info || info->Type != shared::SceneViewType::UpgradePlayerPopup) return;
  // One load moves the tutorial one stage; reopening the popup must not advance it again.
  viewLoadedListener.Disconnect();
  // The popup lays out its weapon panels while it starts: look for them two frames later.
  pendingMove = routineRunner->Start(view, MoveToPopup(info));
}

platform::routines::Routine UpgradeTutorialEffectMediator::MoveToPopup(shared::SceneViewInfo* info) {
  co_await platform::routines::WaitForEndOfFrame();
  co_await platform::routines::WaitForEndOfFrame();
  pendingMove = {};
  // From stage 0 this is index 1, whose target is replaced below if the list is that long.
  const size_t next = static_cast<size_t>(currentTutorialStage + 1);
  if (info->Scene && next < view->tutorialStepInfos.size()) {
    for (platform::core::GameObject* root : info->Scene->GetRootGameObjects()) {
      auto* popup = root->GetComponentInChildren<progression::PlayerUpgradePopupView>(true);
      if (!popup) continue;
      // Without a target from the popup, the step keeps the one it already had.
      if (platform::core::GameObject* target = popup->TutorialMaskTarget())
        view->tutorialStepInfos[next].MaskTargetRect = target;
      break;
    }
  }
  currentTutorialStage += 1;
  view->StartTutorialStage(currentTutorialStage);
  weaponListener.Disconnect();
  weaponListener = weaponUpgradedSignal->AddListener([this](const std::string& id) { ProcessWeaponUpgrade(id); });
}

// Whichever weapon was upgraded, the tutorial ends, and dropping the start listener keeps later
// requests from reopening it.
void UpgradeTutorialEffectMediator::ProcessWeaponUpgrade(const std::string&) {
  weaponListener.Disconnect();
  startListener.Disconnect();
  view->StopEffect();
  dataManager->AddDoneTutorial(shared::TutorialType::Upgrade, true);
  gameModel->SetIsGameGoing(true);
}

}  // namespace tutorials
