// Receives the trigger events a TriggerEventsSender forwards: another object entered, stays
// in or left the sender's trigger. The other object's tag tells the listener what it touched
// ("Player", "Enemy", ...).
#pragma once

namespace platform::core {
class GameObject;
}

namespace campaign {

class ITriggerEventsListener {
 public:
  virtual ~ITriggerEventsListener() = default;

  virtual void OnTriggerEnterEvent(platform::core::GameObject& other) = 0;
  virtual void OnTriggerStayEvent(platform::core::GameObject& other) = 0;
  virtual void OnTriggerExitEvent(platform::core::GameObject& other) = 0;
};

}  // namespace campaign
