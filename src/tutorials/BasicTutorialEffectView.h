// The first-play tutorial's scene object: where its coins are dropped and the scene nodes
// the hint arrow leads to, in tutorial order (the coins, a tower point, the attack point,
// the flag). currentTargetNum is the step reached; BasicTutorialEffectMediator drives it and
// deactivates the object once the tutorial is over.
#pragma once

#include <vector>

#include "platform/ioc/View.h"

namespace platform::core {
class GameObject;
}

namespace tutorials {

class BasicTutorialEffectView : public platform::ioc::View {
 public:
  platform::core::GameObject* initCurrencyPoint = nullptr;
  std::vector<platform::core::GameObject*> targetTransforms;
  int currentTargetNum = -1;

  // Moves on one step; the target of that step, or null past the end of the list.
  platform::core::GameObject* GetNextTarget();

  void Visit(platform::content::FieldVisitor& v) override;
};

}  // namespace tutorials
