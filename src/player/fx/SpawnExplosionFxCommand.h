// Shows the one-off explosion: a fresh copy of its template at the requested point; the
// template ends its own life (its SelfDestroyingFx, timed on this command's routine runner).
#pragma once

#include "platform/ioc/Command.h"

namespace shared {
class PrefabsManager;
struct SpawnExplosionFxModel;
}  // namespace shared
namespace platform::ioc {
class Injector;
}
namespace platform::routines {
class RoutineRunner;
}

namespace player {

class SpawnExplosionFxCommand : public platform::ioc::Command {
 public:
  shared::SpawnExplosionFxModel* Data = nullptr;

  void Inject(platform::ioc::Injector& in);
  void Execute() override;

 private:
  shared::PrefabsManager* prefabsManager = nullptr;
  platform::routines::RoutineRunner* routineRunner = nullptr;
};

}  // namespace player
