// Fires one bullet for a SpawnBulletModel: takes a bullet of the asked type from its pool and
// a muzzle flash from the effect pool, places both at the fire point, applies the damage
// override and launches the bullet at the target, or along the fire point's forward.
#pragma once

#include "platform/ioc/Command.h"

namespace shared {
struct SpawnBulletModel;
}  // namespace shared
namespace platform::ioc {
class Injector;
}
namespace platform::routines {
class RoutineRunner;
}
namespace data {
class CommonOptions;
}

namespace player {

class BulletsPool;
class FxPool;

class SpawnBulletCommand : public platform::ioc::Command {
 public:
  shared::SpawnBulletModel* Data = nullptr;

  void Inject(platform::ioc::Injector& in);
  void Execute() override;

 private:
  BulletsPool* bulletsPool = nullptr;
  FxPool* fxPool = nullptr;
  data::CommonOptions* commonOptions = nullptr;
  platform::routines::RoutineRunner* routineRunner = nullptr;
};

}  // namespace player
