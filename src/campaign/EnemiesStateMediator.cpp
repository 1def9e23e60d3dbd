#include "campaign/EnemiesStateMediator.h"
#include "analytics/EventsManager.h"

#include "campaign/EnemyBarrackView.h"
#include "campaign/StateFlag.h"
#include "campaign/StatesManager.h"
#include "data/DataManager.h"
#include "data/IGameModel.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/Injector.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/Wait.h"
#include "platform/sdk/IAnalytics.h"
#include "shared/Debugger.h"
#include "shared/ISoundsService.h"
#include "shared/Signals.h"

namespace campaign {

namespace {

platform::routines::Routine AtEndOfFrame(std::function<void()> action) {
  co_await platform::routines::WaitForEndOfFrame();
  action();
}

platform::routines::Routine WhenReady(std::function<bool()> ready, std::function<void()> action) {
  co_await platform::routines::WaitUntil(std::move(ready));
  action();
}

}  // namespace

void EnemiesStateMediator::Inject(platform::ioc::Injector& in) {
  in(statesManager);
  in(gameModel);
  in(dataManager);
  in(startAttackSignal);
  in(enemyDeadSignal);
  in(onEnemyUnfollowPlayerSignal);
  in(attackFinishedSignal);
  in(flagCapturingAllowedSignal);
  in(showFlagDirectionSignal);
  in(routineRunner);
  in(eventsManager);
  // Scenes built for tests may have no sounds service.
  in.Optional(soundsManager);
}

void EnemiesStateMediator::OnRegister() {
  if (!view) return;
  view->Init();
  connections.Listen(startAttackSignal, [this] { ProcessStartAttack(); });
  connections.Listen(enemyDeadSignal, [this](IEnemy*) { ProcessEnemyDead(); });
  connections.Listen(onEnemyUnfollowPlayerSignal, [this](IEnemy* enemy) {
    if (enemy && IsActiveState()) view->ProcessEnemyUnfollowPlayer(*enemy);
  });
  // One flag sound for every state: only one flag is taken at a time.
  if (soundsManager) flagSoundId = soundsManager->CreateUniqueSoundId(shared::SoundType::FlagChange, nullptr, true);
  if (StateFlag* flag = view->Flag(); flag && soundsManager && flagSoundId >= 0) {
    connections.Listen(flag->OnStartCapturingFlag, [this] { soundsManager->PlayById(flagSoundId); });
    connections.Listen(flag->OnFlagUp, [this] { soundsManager->StopById(flagSoundId); });
  }
  ListenToBarracks();

  // Views register when the scene loads, before the start command has read the save: the
  // state then restores itself as soon as the save is there.
  if (IsSaveReady())
    RestoreFromSave();
  else
    routineRunner->Start(view, WhenReady([this] { return IsSaveReady(); }, [this] { RestoreFromSave(); }));
}

void EnemiesStateMediator::OnRemove() {
  flagCaptured.Disconnect();
  connections.DisconnectAll();
}

bool EnemiesStateMediator::IsActiveState() const {
  return statesManager->CurrentEnemyState() == static_cast<IEnemyState*>(view);
}

bool EnemiesStateMediator::IsSaveReady() const { return dataManager->SaveInfo() != nullptr; }

void EnemiesStateMediator::RestoreFromSave() {
  if (restored || !IsSaveReady()) return;
  restored = true;
  // The state's own entry, looked up as the campaign looks it up to choose its target.
  const data::SavedStateInfo* saved = data::FindSavedState(dataManager->SaveInfo()->SavedStates, view->id);
  const int done = saved ? saved->DoneWavesCount : 0;
  if (done <= 0)
    view->InitEnemies();
  else if (done >= static_cast<int>(view->WaveObjects().size()))
    view->SetAsCapturedState();
  else
    view->SetAsPartlyDoneState(done);
}

void EnemiesStateMediator::ListenToBarracks() {
  // A barrack whose last stage spawned nobody ends its wave without a death: the state has
  // to look again. The barrack leaves the attack's list in its own listener, so the look
  // waits for the end of the frame.
  for (platform::core::GameObject* wave : view->WaveObjects()) {
    auto* barrack = wave->GetComponent<EnemyBarrackView>();
    if (!barrack) continue;
    connections.Listen(barrack->OnStagesSpawnedSignal,
                       [this] { routineRunner->Start(view, AtEndOfFrame([this] { TryOpenFlag(); })); });
  }
}

void EnemiesStateMediator::ProcessStartAttack() {
  if (!IsActiveState()) return;
  // A start before the save was read must not skip the restore.
  RestoreFromSave();
  view->StartAttack();
}

void EnemiesStateMediator::ProcessEnemyDead() { TryOpenFlag(); }

void EnemiesStateMediator::TryOpenFlag() {
  if (flagOpened || !IsActiveState()) return;
  platform::core::Transform* attackers = view->AttackingEnemies();
  if (attackers && attackers->childCount() > 0) return;
  if (!gameModel->EnemySpawningBarracks().empty()) return;
  flagOpened = true;

  StateFlag* flag = view->Flag();
  if (!flag) {
    shared::Debugger::LogError("EnemiesStateMediator -> No flag on " + view->id + ": the state can't be won");
    return;
  }
  flagCaptured = flag->OnFlagCaptured.AddListener([this] { ProcessFlagCaptured(); });
  flag->SetCapturingAllowed(true);
  eventsManager->LogWaveEvent(platform::sdk::ProgressionStatus::Complete);
  eventsManager->LogFlagCapturingAllowed();
  flagCapturingAllowedSignal->Dispatch();
  showFlagDirectionSignal->Dispatch();
}

void EnemiesStateMediator::ProcessFlagCaptured() {
  // One win per state, however the flag is touched afterwards.
  flagCaptured.Disconnect();
  attackFinishedSignal->Dispatch();
  statesManager->ProcessCurrentStateWin();
}

}  // namespace campaign
