// One currency icon flying across the screen to its counter: shows the sprite of its
// currency, moves x and y with their own eases on real time, and destroys itself on arrival.
#pragma once

#include "economy/FlyingCurrencyParams.h"
#include "platform/core/Component.h"

namespace platform::tween {
class TweenManager;
}

namespace economy {

class FlyingCurrency : public platform::core::Component {
 public:
  platform::core::GameObject* SoftCurrencyGo = nullptr;
  platform::core::GameObject* HardCurrencyGo = nullptr;

  void Send(const FlyingCurrencyParams& params, platform::tween::TweenManager& tweens);

  void Visit(platform::content::FieldVisitor& v) override;
};

}  // namespace economy
