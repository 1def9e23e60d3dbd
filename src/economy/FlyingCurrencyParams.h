// What one flying currency icon needs: its currency, where it flies, how long, and the eases
// of its two screen axes.
#pragma once

#include "platform/tween/Ease.h"
#include "shared/SharedEnums.h"

namespace platform::core {
class Transform;
}

namespace economy {

struct FlyingCurrencyParams {
  shared::CurrencyType currencyType = shared::CurrencyType::Soft;
  platform::core::Transform* targetTrans = nullptr;
  float time = 2.f;
  platform::tween::Ease movingEaseX = platform::tween::Ease::Linear;
  platform::tween::Ease movingEaseY = platform::tween::Ease::Linear;
};

}  // namespace economy
