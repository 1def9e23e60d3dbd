// Put beside an effect component on a one-off effect template (the explosion): when the
// copy first runs it plays the effect and destroys the object after the effect's play
// time, so whoever spawns it need not keep it. The spawner arms the copy with its routine
// runner (an effect is a plain component, never injected).
#pragma once

#include "platform/core/Component.h"

namespace platform::core {
class GameObject;
}
namespace platform::routines {
class RoutineRunner;
}

namespace player {

class SelfDestroyingFx : public platform::core::Component {
 public:
  // Lends the runner to the SelfDestroyingFx on copy, when it has one; call before its first frame.
  static void Arm(platform::core::GameObject& copy, platform::routines::RoutineRunner& runner);

  void Start() override;

 private:
  platform::routines::RoutineRunner* runner = nullptr;
};

}  // namespace player
