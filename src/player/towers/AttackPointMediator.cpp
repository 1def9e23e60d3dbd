/*
 * Arms the attack point of the camp's current state and turns its full fill into the start of an
 * attack. Trigger events from the soldier begin or cancel the view's fill, and the view's
 * OnPointFillDone leads to ProcessPointFillDone. A point of another state stays hidden and waits
 * for a play start that finds the camp there.
 */
#include "player/towers/AttackPointMediator.h"

#include "analytics/EventsManager.h"
#include "campaign/StatesManager.h"
#include "campaign/TriggerEventsSender.h"
#include "data/RemoteConfigOptions.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/Injector.h"
#include "shared/IAdsManager.h"
#include "shared/ISoundsService.h"
#include "shared/Signals.h"

namespace player {

void AttackPointMediator::Inject(platform::ioc::Injector& in) {
  in(statesManager);
  in(startAttackSignal);
  in(levelPlayStartSignal);
  in(remoteConfigOptions);
  in(eventsManager);
  in(adsManager);
  // Scenes built for tests may have no sounds service.
  in.Optional(soundsManager);
}

void AttackPointMediator::OnRegister() {
  if (!view) return;
  // A win moves the camp's state on while the scene stays loaded: the next state's point
  // shows when the next play begins.
  connections.Listen(levelPlayStartSignal, [this] { ProcessLevelPlayStart(); });
  if (!IsInCampState()) {
    view->HideAtOnce();
    return;
  }
  StartListening();
}

bool AttackPointMediator::IsInCampState() const {
  // Without a states manager the point counts as being in the camp's state.
  return !statesManager ||
         statesManager->GetObjectParentState(view->transform()) == statesManager->GetCurrentPlayerState();
}

void AttackPointMediator::StartListening() {
  view->ResetFill();
  if (view->triggerEventsSender) view->triggerEventsSender->SetListener(this);
  connections.Listen(&view->OnPointFillDone, [this] { ProcessPointFillDone(); });
  listening = true;
}

void AttackPointMediator::ProcessLevelPlayStart() {
  // The listening flag is never cleared, so a point is armed once at most; a second pass would
  // connect OnPointFillDone again and start the attack twice.
  if (listening || !view || !IsInCampState()) return;
  view->ShowAtOnce();
  StartListening();
}

void AttackPointMediator::OnRemove() {
  connections.DisconnectAll();
  // The sender holds one listener, so it is cleared only while that is still this mediator.
  if (listening && view && view->triggerEventsSender && view->triggerEventsSender->Listener() == this)
    view->triggerEventsSender->SetListener(nullptr);
}

void AttackPointMediator::OnTriggerEnterEvent(platform::core::GameObject& other) {
  if (other.CompareTag(PlayerTag) && !view->IsDone()) view->BeginFill();
}

void AttackPointMediator::OnTriggerExitEvent(platform::core::GameObject& other) {
  if (other.CompareTag(PlayerTag) && !view->IsDone()) view->CancelFill();
}

void AttackPointMediator::ProcessPointFillDone() {
  view->Hide();
  eventsManager->LogLevelStart();
  startAttackSignal->Dispatch();
  if (soundsManager) soundsManager->PlayByType(shared::SoundType::EnemyAttackStart, &view->gameObject());
  if (remoteConfigOptions->EnableIntersOnAttackStart()) adsManager->ShowInter(AttackStartInterPlacement, false);
}

}  // namespace player
