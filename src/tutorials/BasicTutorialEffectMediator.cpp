#include "tutorials/BasicTutorialEffectMediator.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "data/DataManager.h"
#include "data/PlayerOptions.h"
#include "economy/CurrencyManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ioc/Injector.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/Wait.h"
#include "shared/Debugger.h"
#include "shared/Signals.h"

namespace tutorials {

namespace {

platform::routines::Routine AtEndOfFrame(std::function<void()> action) {
  co_await platform::routines::WaitForEndOfFrame();
  action();
}

// Listening twice to one signal would run a step twice: a live connection is kept as it is.
template <class S, class F>
void Listen(platform::ioc::Connection& connection, S* signal, F&& listener) {
  if (connection.Connected()) return;
  connection = signal->AddListener(std::forward<F>(listener));
}

}  // namespace

void BasicTutorialEffectMediator::Inject(platform::ioc::Injector& in) {
  in(dataManager);
  in(currencyManager);
  in(playerOptions);
  in(onCurrencyAmountUpdatedSignal);
  in(startAttackSignal);
  in(processStateWinSignal);
  in(flagCapturingAllowedSignal);
  in(setHintDirectionSignal);
  in(spawnCurrencySignal);
  in(towerUpgradedSignal);
  in(routineRunner);
}

void BasicTutorialEffectMediator::OnRegister() {
  if (!view) return;
  if (!dataManager->SaveInfo()) {
    shared::Debugger::LogError("BasicTutorialEffectMediator -> No save to read: the tutorial does not run");
    return;
  }
  if (IsTutorialDone(shared::TutorialType::Basic)) {
    view->gameObject().SetActive(false);
    return;
  }

  if (IsTutorialDone(shared::TutorialType::Basic_CurrencyCollecting)) {
    // The coins were picked up in an earlier game: skip them, and the tower point as well
    // once a tower stands.
    view->GetNextTarget();
    if (IsAllTutorialCoinsSpent())
      view->GetNextTarget();
    else
      ListenToTowerUpgrades();
  } else {
    ReportStepStarted(0);
    if (!view->initCurrencyPoint)
      shared::Debugger::LogError("BasicTutorialEffectMediator -> initCurrencyPoint is not set: no coins dropped");
    else {
      // The pile stores the collecting mark itself when its last coin lands.
      spawnCurrencyModel =
          shared::SpawnCurrencyModel(shared::CurrencyType::Soft, view->initCurrencyPoint->transform().position(),
                                     playerOptions ? playerOptions->DefaultGoldAmount : 0, true);
      spawnCurrencySignal->Dispatch(&spawnCurrencyModel);
    }
    Listen(currencyListener, onCurrencyAmountUpdatedSignal,
           [this](shared::CurrencyType type) { ProcessCurrencyCollected(type); });
  }
  ListenToStartAttack();

  // Wait for the frame's end, once the freshly dropped pile and the arrow are set up.
  pendingDirection = routineRunner->Start(view, AtEndOfFrame([this] { SetNextTargetDirection(); }));
}

void BasicTutorialEffectMediator::OnRemove() {
  CancelPendingDirection();
  StopListening();
}

void BasicTutorialEffectMediator::SetNextTargetDirection() {
  platform::core::GameObject* target = view->GetNextTarget();
  setHintDirectionSignal->Dispatch(target);
}

bool BasicTutorialEffectMediator::IsAllTutorialCoinsSpent() const { return dataManager->GetPlayerTowersCount() > 0; }

void BasicTutorialEffectMediator::ProcessCurrencyCollected(shared::CurrencyType) {
  if (currencyManager->GetCurrency(shared::CurrencyType::Soft) <= 0) return;
  ReportStepCompleted();
  SetNextTargetDirection();
  ReportStepStarted(view->currentTargetNum);
  currencyListener.Disconnect();
  ListenToTowerUpgrades();
  ListenToStartAttack();
}

void BasicTutorialEffectMediator::ProcessTowerUpgraded(const std::string&) {
  ReportStepCompleted();
  SetNextTargetDirection();
  ReportStepStarted(view->currentTargetNum);
  towerListener.Disconnect();
  ListenToStartAttack();
}

void BasicTutorialEffectMediator::ProcessStartAttack() {
  // Counts as done from here on, even if this state is lost.
  dataManager->AddDoneTutorial(shared::TutorialType::Basic, true);
  CancelPendingDirection();
  // The player may attack with the arrow still on the tower point, or even on the coins:
  // whatever was skipped, the flag is the next target.
  currencyListener.Disconnect();
  while (view->currentTargetNum < AttackPointTargetNum) view->GetNextTarget();
  if (!IsAllTutorialCoinsSpent()) {
    ReportStepFailed();
    towerListener.Disconnect();
    ReportStepStarted(view->currentTargetNum);
  }
  ReportStepCompleted();
  setHintDirectionSignal->Dispatch(nullptr);
  attackListener.Disconnect();
  Listen(capturingListener, flagCapturingAllowedSignal, [this] { ProcessCapturingAllowed(); });
}

void BasicTutorialEffectMediator::ProcessCapturingAllowed() {
  // The zone opens once per state; a second opening must not move past the flag.
  capturingListener.Disconnect();
  SetNextTargetDirection();
  ReportStepStarted(view->currentTargetNum);
  Listen(winListener, processStateWinSignal, [this] { ProcessStateWin(); });
}

void BasicTutorialEffectMediator::ProcessStateWin() {
  ReportStepCompleted();
  StopListening();
  setHintDirectionSignal->Dispatch(nullptr);
  view->gameObject().SetActive(false);
}

void BasicTutorialEffectMediator::ListenToTowerUpgrades() {
  Listen(towerListener, towerUpgradedSignal, [this](const std::string& id) { ProcessTowerUpgraded(id); });
}

void BasicTutorialEffectMediator::ListenToStartAttack() {
  Listen(attackListener, startAttackSignal, [this] { ProcessStartAttack(); });
}

void BasicTutorialEffectMediator::StopListening() {
  for (platform::ioc::Connection* c :
       {&currencyListener, &towerListener, &attackListener, &capturingListener, &winListener})
    c->Disconnect();
}

void BasicTutorialEffectMediator::CancelPendingDirection() {
  if (!pendingDirection.IsValid()) return;
  routineRunner->Stop(pendingDirection);
  pendingDirection = {};
}

bool BasicTutorialEffectMediator::IsTutorialDone(shared::TutorialType type) const {
  const auto& done = dataManager->SaveInfo()->DoneTutorials;
  return std::find(done.begin(), done.end(), type) != done.end();
}

// The monetisation SDK's tutorial-step analytics are reported at these three places once
// the analytics service exists.
void BasicTutorialEffectMediator::ReportStepStarted(int) {
  // The analytics call (tutorial step started, with the step number) goes here.
}

void BasicTutorialEffectMediator::ReportStepCompleted() {
  // The analytics call (tutorial step completed) goes here.
}

void BasicTutorialEffectMediator::ReportStepFailed() {
  // The analytics call (tutorial step failed) goes here.
}

}  // namespace tutorials
