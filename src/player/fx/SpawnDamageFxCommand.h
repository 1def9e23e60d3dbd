// Shows a pooled hit or status effect on the damaged object: the effect sticks to it, lands
// up to the hit radius back towards the attacker's side, and returns to its pool after its
// play time.
#pragma once

#include "platform/ioc/Command.h"

namespace shared {
struct SpawnDamageFxModel;
}  // namespace shared
namespace platform::ioc {
class Injector;
}
namespace platform::routines {
class RoutineRunner;
}

namespace player {

class FxPool;

class SpawnDamageFxCommand : public platform::ioc::Command {
 public:
  shared::SpawnDamageFxModel* Data = nullptr;

  void Inject(platform::ioc::Injector& in);
  void Execute() override;

 private:
  FxPool* fxPool = nullptr;
  platform::routines::RoutineRunner* routineRunner = nullptr;
};

}  // namespace player
