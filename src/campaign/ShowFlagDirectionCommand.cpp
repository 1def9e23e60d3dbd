/*
 * Runs as a long-lived command: Execute retains it and connects two signals, and Finish, called on
 * the win signal, disconnects them and releases it. In between, a player's bullet dispatches a
 * null target and restarts the pause routine, which ends by looking the flag up again.
 */
#include "campaign/ShowFlagDirectionCommand.h"

#include "campaign/IEnemyState.h"
#include "campaign/StateFlag.h"
#include "campaign/StatesManager.h"
#include "data/PlayerOptions.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/Injector.h"
#include "platform/routines/Wait.h"
#include "shared/CoroutineExecutor.h"
#include "shared/Signals.h"
#include "shared/SpawnBulletModel.h"

namespace campaign {

void ShowFlagDirectionCommand::Inject(platform::ioc::Injector& in) {
  in(statesManager);
  in(playerOptions);
  in(coroutineExecutor);
  in(spawnBulletSignal);
  in(processStateWinSignal);
  in(setHintDirectionSignal);
}

void ShowFlagDirectionCommand::Execute() {
  Retain();
  listeners.DisconnectAll();
  showDirectionArrowRoutine = {};
  listeners.Listen(spawnBulletSignal, [this](shared::SpawnBulletModel* model) { ProcessBulletSpawned(model); });
  listeners.Listen(processStateWinSignal, [this] { Finish(); });
  ShowFlagDirection();
}

// The state is read afresh on each call, so after a pause the arrow gets the flag of whichever
// state is current then, or null if there is none.
void ShowFlagDirectionCommand::ShowFlagDirection() {
  IEnemyState* state = statesManager->CurrentEnemyState();
  StateFlag* flag = state ? state->Flag() : nullptr;
  setHintDirectionSignal->Dispatch(flag ? &flag->gameObject() : nullptr);
}

void ShowFlagDirectionCommand::ProcessBulletSpawned(const shared::SpawnBulletModel* model) {
  if (!model || model->SourceType != shared::DamageSourceType::Player) return;
  setHintDirectionSignal->Dispatch(nullptr);
  // Restarting the wait counts it from the last shot: with a 2 s pause, shots at 0 s and 1.5 s
  // bring the arrow back at 3.5 s.
  coroutineExecutor->StopCoroutine(showDirectionArrowRoutine);
  showDirectionArrowRoutine = coroutineExecutor->StartCoroutine(ShowDirectionArrowAfterPause());
}

platform::routines::Routine ShowFlagDirectionCommand::ShowDirectionArrowAfterPause() {
  co_await platform::routines::WaitForSeconds(playerOptions ? playerOptions->FlagArrowShootHidingTime : 0.f);
  ShowFlagDirection();
}

void ShowFlagDirectionCommand::Finish() {
  listeners.DisconnectAll();
  // A wait left running would show the arrow again after the win.
  coroutineExecutor->StopCoroutine(showDirectionArrowRoutine);
  showDirectionArrowRoutine = {};
  setHintDirectionSignal->Dispatch(nullptr);
  Release();
}

}  // namespace campaign
