// Sits on the object of the soldier's range sphere (a trigger) and forwards its trigger events
// to a listener, so that the soldier's own body contacts (coins, pay zones) never count as
// enemies in range. Forwards nothing while inactive or without a listener.
#pragma once

#include "platform/core/Component.h"

namespace player {

class IAttackRangeListener;

class AttackRangeSensor : public platform::core::Component {
 public:
  void SetListener(IAttackRangeListener* eventsListener) { listener = eventsListener; }
  IAttackRangeListener* Listener() const { return listener; }

  void OnTriggerEnter(platform::core::GameObject& other) override;
  void OnTriggerStay(platform::core::GameObject& other) override;
  void OnTriggerExit(platform::core::GameObject& other) override;

 private:
  IAttackRangeListener* listener = nullptr;
};

}  // namespace player
