// Shows the one-off explosion: a fresh copy of its template at the requested point; the
// template ends its own life.
#pragma once

#include "platform/ioc/Command.h"

namespace platform::ioc {
class Injector;
}
namespace app {
class PrefabsManager;
}

namespace player {

struct SpawnExplosionFxModel;

class SpawnExplosionFxCommand : public platform::ioc::Command {
 public:
  SpawnExplosionFxModel* Data = nullptr;

  void Inject(platform::ioc::Injector& in);
  void Execute() override;

 private:
  app::PrefabsManager* prefabsManager = nullptr;
};

}  // namespace player
