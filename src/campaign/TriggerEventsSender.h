// Sits on an object with a trigger collider and hands its enter/stay/exit events to one
// listener, so an object can react to a trigger that lives on a child (a flag's capture zone,
// a camp's hit zone, a coin container's pick-up range). Forwards nothing while its object is
// inactive or no listener is set.
#pragma once

#include "platform/core/Component.h"

namespace campaign {

class ITriggerEventsListener;

class TriggerEventsSender : public platform::core::Component {
 public:
  void SetListener(ITriggerEventsListener* eventsListener) { listener = eventsListener; }
  ITriggerEventsListener* Listener() const { return listener; }

  void OnTriggerEnter(platform::core::GameObject& other) override;
  void OnTriggerStay(platform::core::GameObject& other) override;
  void OnTriggerExit(platform::core::GameObject& other) override;

 private:
  bool CanForward() const;

  ITriggerEventsListener* listener = nullptr;
};

}  // namespace campaign
