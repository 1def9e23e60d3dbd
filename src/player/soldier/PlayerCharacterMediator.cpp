/*
 * Turns game events into calls on the soldier's view and keeps the drag rule in step with them.
 * Touch moves pass through the drag rule, which yields a direction and tells when to start
 * accelerating; the signal handlers mostly stop the drag and then forward to the view. Injection
 * has to come before OnRegister, which connects the signals first and initialises the view after.
 * Two routines run beside the handlers: one waits out the death delay before the lose popup, the
 * other plays the footsteps. OnRemove ends both and drops the connections.
 */
#include "player/soldier/PlayerCharacterMediator.h"

#include "campaign/EnemiesStateView.h"
#include "campaign/IEnemy.h"
#include "campaign/StateFlag.h"
#include "campaign/StatesManager.h"
#include "data/DataManager.h"
#include "data/IGameModel.h"
#include "data/PlayerOptions.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ioc/Injector.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/Wait.h"
#include "player/soldier/AttackRangeSensor.h"
#include "player/soldier/TouchManager.h"
#include "shared/ISoundsService.h"
#include "shared/Signals.h"
#include "shared/popups/IViewsManager.h"

namespace player {

namespace {

// Follows the view's own death delay, so the popup comes exactly when the view says it is due;
// a soldier brought back in the meantime gets none.
platform::routines::Routine ShowLosePopupWhenDue(PlayerCharacterView* view, shared::IViewsManager* popups) {
  popups->PreloadDialogPopup(shared::SceneViewType::StateLosePopup);
  // The view starts its delay inside ApplyDamage, before this routine is started, so the condition
  // already holds on the first check. If no delay were running, the wait would end at once.
  co_await platform::routines::WaitWhile([view] { return view->IsLosePopupPending(); });
  if (view->IsDead()) popups->ShowDialogPopup(shared::SceneViewType::StateLosePopup);
}

}  // namespace

void PlayerCharacterMediator::Inject(platform::ioc::Injector& in) {
  in(touchManager);
  in(dataManager);
  in(statesManager);
  in(gameModel);
  in(commonOptions);
  in(playerOptions);
  in(touchBeganSignal);
  in(touchMovedSignal);
  in(touchEndSignal);
  in(enemyDeadSignal);
  in(startStateWinEffectSignal);
  in(startStateLoseEffectSignal);
  in(onPlayerAttackedSignal);
  in(playerStatsUpdatedSignal);
  in(reviveBaseSignal);
  in(respawnPlayerSignal);
  in(levelPlayStartSignal);
  in(viewsManager);
  in(routineRunner);
  // Scenes built for tests may have no sounds service.
  in.Optional(soundsManager);
}

void PlayerCharacterMediator::OnRegister() {
  // Without a view there is nothing to drive, so no signal is connected either.
  if (!view) return;
  // 1. The drag threshold and the touches.
  drag.SetThreshold(playerOptions ? playerOptions->MinMovingTouchShift : 0.f,
                    static_cast<float>(touchManager->ScreenWidth()));
  // A touch alone does nothing; walking can begin only with a touch move.
  connections.Listen(touchBeganSignal, [] {});
  connections.Listen(touchMovedSignal, [this] { OnTouchMoved(); });
  connections.Listen(touchEndSignal, [this] { OnTouchEnd(); });
  // 2. The shared signals.
  connections.Listen(enemyDeadSignal, [this](campaign::IEnemy* enemy) { ProcessEnemyDead(enemy); });
  connections.Listen(startStateWinEffectSignal, [this](campaign::IEnemyState* state) { ProcessStateWin(state); });
  connections.Listen(startStateLoseEffectSignal, [this] { ProcessStateLose(); });
  connections.Listen(onPlayerAttackedSignal,
                     [this](float amount, campaign::IEnemy* attacker) { ProcessPlayerAttacked(amount, attacker); });
  connections.Listen(playerStatsUpdatedSignal, [this] { ProcessPlayerStatsUpdated(); });
  connections.Listen(reviveBaseSignal, [this] { RevivePlayer(); });
  connections.Listen(respawnPlayerSignal, [this] { RespawnPlayer(); });
  connections.Listen(levelPlayStartSignal, [this] { ProcessStateStart(); });
  // 3-5.
  view->Init(this);
  SetLastStatePosition();
  gameModel->SetIsGameGoing(true);
  // Copied once at registration, so a later change of the view's value does not reach the drag
  // rule.
  drag.stepPeriod = view->stepPeriod;
  if (soundsManager) {
    stepSoundId = soundsManager->CreateUniqueSoundId(DragRule::WalkingSound, &view->gameObject(), false);
    // A negative id means there is no sound to play, and then the routine is not started.
    if (stepSoundId >= 0) footstepsRoutine = routineRunner->Start(view, Footsteps());
  }
}

platform::routines::Routine PlayerCharacterMediator::Footsteps() {
  // The routine belongs to the view, so it ends with it.
  while (true) {
    // This wait is what lets the endless loop give control back on each pass.
    co_await platform::routines::WaitForNextFrame();
    if (soundsManager && drag.TakeStep(view->time().time)) {
      // All steps share one sound id, so the previous step is stopped before the next one plays.
      soundsManager->StopById(stepSoundId);
      soundsManager->PlayById(stepSoundId);
    }
  }
}

void PlayerCharacterMediator::OnRemove() {
  connections.DisconnectAll();
  routineRunner->Stop(losePopupRoutine);
  routineRunner->Stop(footstepsRoutine);
  // The sensor is released only while it still points here; a listener set by someone else stays.
  if (view && view->triggerEventsSender && view->triggerEventsSender->Listener() == this)
    view->triggerEventsSender->SetListener(nullptr);
}

void PlayerCharacterMediator::OnTouchMoved() {
  const DragRule::Move move =
      drag.OnTouchMoved(touchManager->StartTouchPosition(), touchManager->ScreenTouchPosition());
  // Acceleration is started only when the drag rule asks for it, but the direction is passed on
  // with each move.
  if (move.startMoving) view->StartAccelerationIfNeed();
  view->UpdateMovingDirection(move.targetDirection);
}

void PlayerCharacterMediator::OnTouchEnd() {
  // The view's movement and the drag rule keep separate state, so both have to be stopped.
  view->StopMoving();
  drag.StopMoving();
}

campaign::IEnemy* PlayerCharacterMediator::EnemyOf(platform::core::GameObject& other) {
  // The tag is tested on the touching object itself, while the enemy component may sit on one of
  // its parents. The result is null for other objects, and the callers skip null.
  if (!other.CompareTag(EnemyTag)) return nullptr;
  return other.GetComponentInParent<campaign::IEnemy>();
}

void PlayerCharacterMediator::OnRangeEnter(platform::core::GameObject& other) {
  // An enemy with two tagged colliders enters twice and is listed twice; the first exit removes
  // one entry, and he stays in range until the second.
  if (campaign::IEnemy* enemy = EnemyOf(other)) view->AddEnemyInRange(enemy);
}

// The list changes on enter, exit and death, so staying inside needs no work.
void PlayerCharacterMediator::OnRangeStay(platform::core::GameObject&) {}

void PlayerCharacterMediator::OnRangeExit(platform::core::GameObject& other) {
  if (campaign::IEnemy* enemy = EnemyOf(other)) view->RemoveEnemyInRange(enemy);
}

void PlayerCharacterMediator::ProcessEnemyDead(campaign::IEnemy* enemy) {
  // Only the drag rule is stopped here; the view's own movement is left as it is.
  drag.StopMoving();
  view->RemoveEnemyInRange(enemy);
}

void PlayerCharacterMediator::ProcessStateWin(campaign::IEnemyState*) {
  drag.StopMoving();
  view->ProcessStateWin();
  view->StopMoving();
  // This also brings back a soldier who died just before the win, and a lose popup still waiting
  // then finds him alive and is not shown.
  view->ResetStates();
}

void PlayerCharacterMediator::ProcessStateLose() {
  drag.StopMoving();
  view->StopMoving();
}

void PlayerCharacterMediator::ProcessPlayerAttacked(float amount, campaign::IEnemy* attacker) {
  // ApplyDamage returns nothing, so the death is found by comparing the flag before and after. A
  // hit on a soldier already dead must not start another popup.
  const bool wasDead = view->IsDead();
  view->ApplyDamage(amount, attacker);
  if (wasDead || !view->IsDead()) return;
  // After a revival and a second death within the first delay, the older routine would still be
  // waiting and would show the popup too.
  routineRunner->Stop(losePopupRoutine);
  losePopupRoutine = routineRunner->Start(view, ShowLosePopupWhenDue(view, viewsManager));
}

void PlayerCharacterMediator::ProcessPlayerStatsUpdated() { view->UpdateStats(); }

// He comes back where he stands with full hit points; unlike a respawn, this neither moves him nor
// makes him immortal.
void PlayerCharacterMediator::RevivePlayer() {
  drag.StopMoving();
  view->StopMoving();
  view->ResetStates();
  view->ResetHitpoints();
}

void PlayerCharacterMediator::RespawnPlayer() { view->Respawn(); }

void PlayerCharacterMediator::ProcessStateStart() { view->ProcessStateStart(); }

void PlayerCharacterMediator::SetLastStatePosition() {
  const data::SaveInfo* save = dataManager ? dataManager->SaveInfo() : nullptr;
  // With no saved state he stays where the scene put him.
  if (!save || save->SavedStates.empty()) return;
  // The cast gives null when there is no current state or it is of another kind, and the position
  // is then left alone.
  auto* state = dynamic_cast<campaign::EnemiesStateView*>(statesManager->GetCurrentPlayerState());
  if (!state || !state->Flag()) return;
  // One unit in front of the won flag, on the camp's side.
  const glm::vec3 flag = state->Flag()->transform().position();
  // The height stays his own: a flag at (4, 2, 30) and a soldier at height 0 give (4, 0, 29).
  view->PlaceAt({flag.x, view->transform().position().y, flag.z - 1.f});
}

}  // namespace player
