// The screen layer on which reward icons fly to the balance counters when a popup grants
// money (the money itself is already credited). The number of icons follows the amount in
// three bands; icons leave one by one from the sending point, with small random offsets.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "platform/ioc/View.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"
#include "platform/tween/Ease.h"
#include "shared/SharedEnums.h"

namespace shared {
class PrefabsManager;
}  // namespace shared
namespace platform::ioc {
class Injector;
}
namespace platform::routines {
class RoutineRunner;
}
namespace platform::tween {
class TweenManager;
}

namespace economy {

class FlyingCurrencyView : public platform::ioc::View {
 public:
  platform::core::GameObject* hardCurrencyIcon = nullptr;
  platform::core::GameObject* softCurrencyIcon = nullptr;
  float fullScreenFlyTime = 1.5f;
  glm::vec2 flyTimeErrorMinMax{-0.2f, 0.2f};
  float sendingDelay = 0.05f;
  glm::vec2 sendingDelayErrorMinMax{-0.03f, 0.03f};
  glm::vec2 xPositionOffsetsMinMax{-0.1f, 0.1f};  // fractions of the screen width
  glm::vec2 yPositionOffsetsMinMax{0.05f, 0.1f};  // fractions of the screen height
  platform::tween::Ease movingEaseX = platform::tween::Ease::InSine;
  platform::tween::Ease movingEaseY = platform::tween::Ease::OutSine;
  int minAmount = 3;
  glm::vec2 minAmountRange{0.f, 50.f};
  int midAmount = 6;
  glm::vec2 midAmountRange{51.f, 500.f};
  int maxAmount = 10;

  // By the context when the view registers, before its mediator's OnRegister.
  void Inject(platform::ioc::Injector& in);

  // Number of icons for an amount of money.
  int AmountToRange(int amount) const;
  // Starts sending icons for the amount from sendingPoint (the view itself when null).
  void SendCurrency(shared::CurrencyType type, int amount, platform::core::GameObject* sendingPoint);
  // Stops every sending routine; icons already flying finish on their own.
  void StopSending();
  size_t SendingCount() const { return flyingRoutines.size(); }

  void Visit(platform::content::FieldVisitor& v) override;

 private:
  platform::routines::Routine SendingRoutine(shared::CurrencyType type, int count,
                                             platform::core::WeakRef<platform::core::GameObject> sendingPoint);
  glm::vec2 ScreenSize() const;

  platform::routines::RoutineRunner* routines = nullptr;
  platform::tween::TweenManager* tweens = nullptr;
  shared::PrefabsManager* prefabsManager = nullptr;
  std::vector<platform::routines::RoutineHandle> flyingRoutines;
};

}  // namespace economy
