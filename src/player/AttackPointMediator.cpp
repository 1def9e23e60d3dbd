/*
 * Lets the player's presence in a trigger area fill an attack point; a completed fill hides the
 * view and dispatches the start-attack signal. OnRegister hooks this object to the view's trigger
 * sender and fill event, and OnRemove undoes both.
 */
#include "player/AttackPointMediator.h"

#include "app/Signals.h"
#include "campaign/StatesManager.h"
#include "campaign/TriggerEventsSender.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/Injector.h"

namespace player {

void AttackPointMediator::Inject(platform::ioc::Injector& in) { in(statesManager);
  in(startAttackSignal); }

void AttackPointMediator::OnRegister() {
  if (!view) return;
  // A point of a state other than the player's current one is hidden and gets no listeners;
  // without a states manager the comparison is skipped.
  if (statesManager && statesManager->GetObjectParentState(view->transform()) != statesManager->GetCurrentPlayerState()) {
    view->HideAtOnce();
    return;
  }
  view->ResetFill();
  if (view->triggerEventsSender) view->triggerEventsSender->SetListener(this);
  connections.Listen(&view->OnPointFillDone, [this] { ProcessPointFillDone(); });
  listening = true;
}

void AttackPointMediator::OnRemove() {
  connections.DisconnectAll();
  // The sender holds a single listener, so it is cleared only while that is still this mediator.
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
  if (startAttackSignal) startAttackSignal->Dispatch();
}

}  // namespace player
