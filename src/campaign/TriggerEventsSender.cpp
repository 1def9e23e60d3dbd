/*
 * Relays trigger callbacks to the listener, testing CanForward afresh at each event and queuing
 * nothing.
 */
#include "campaign/TriggerEventsSender.h"

#include "campaign/ITriggerEventsListener.h"
#include "platform/core/GameObject.h"

namespace campaign {

// An exit arriving while the object is inactive is dropped, so a listener may see an enter without
// its exit.
bool TriggerEventsSender::CanForward() const { return listener && gameObject().activeInHierarchy(); }

void TriggerEventsSender::OnTriggerEnter(platform::core::GameObject& other) {
  if (CanForward()) listener->OnTriggerEnterEvent(other);
}

void TriggerEventsSender::OnTriggerStay(platform::core::GameObject& other) {
  if (CanForward()) listener->OnTriggerStayEvent(other);
}

void TriggerEventsSender::OnTriggerExit(platform::core::GameObject& other) {
  if (CanForward()) listener->OnTriggerExitEvent(other);
}

}  // namespace campaign
