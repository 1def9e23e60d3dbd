// The "+N" label that floats over the player while picked-up coins arrive. It counts up in
// steps (bigger steps, a higher and bigger label for bigger pickups), faces the main camera,
// and fades out hidingDelay seconds after the last coin.
#pragma once

#include <glm/glm.hpp>

#include "platform/ioc/View.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"
#include "shared/SharedEnums.h"

namespace platform::ioc {
class Injector;
}
namespace platform::routines {
class RoutineRunner;
}
namespace platform::ui {
class Text;
}
namespace data {
class CommonOptions;
}

namespace economy {

class EarnedCoinsFxView : public platform::ioc::View {
 public:
  // Designer fields.
  platform::core::GameObject* fxContainer = nullptr;
  platform::ui::Text* amountText = nullptr;
  shared::CurrencyType currencyType = shared::CurrencyType::Soft;
  glm::vec2 minMaxPosY{0.f, 1.f};
  glm::vec2 minMaxScale{1.f, 1.5f};
  glm::ivec2 minMaxIncreasingStep{1, 5};
  int maxAnimatedAmount = 50;
  float fadingSpeed = 4.f;
  float movingSpeed = 2.f;
  float scalingSpeed = 2.f;
  float increasingDelay = 0.05f;
  float hidingDelay = 1.f;

  // By the context when the view registers, before its mediator's OnRegister.
  void Inject(platform::ioc::Injector& in);

  // Amounts back to 0, label at its smallest and transparent.
  void ResetFx();
  void Hide();
  void ShowAddedCurrency(int amount);

  int CurrentShowingAmount() const { return currentShowingAmount; }
  int CurrentAddingAmount() const { return currentAddingAmount; }
  bool IsCounting() const { return currentShowingRoutine.IsValid(); }

  void Update() override;
  void Visit(platform::content::FieldVisitor& v) override;

 private:
  platform::routines::Routine CountingRoutine();
  void SetAlpha(float alpha);
  float Alpha() const;

  platform::routines::RoutineRunner* routines = nullptr;
  data::CommonOptions* commonOptions = nullptr;

  glm::vec3 targetFxContainerPos{0.f};
  glm::vec3 targetFxContainerScale{1.f};
  glm::vec4 targetTextColor{1.f, 1.f, 1.f, 0.f};
  int currentAddingAmount = 0;
  int currentShowingAmount = 0;
  platform::routines::RoutineHandle currentShowingRoutine;
};

}  // namespace economy
