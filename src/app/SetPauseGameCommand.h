// Pauses or resumes the game for a pausing popup: sounds first, then the time scale.
#pragma once

#include "platform/ioc/Command.h"

namespace platform::core {
class World;
}
namespace platform::ioc {
class Injector;
}
namespace shared {
class ISoundsService;
}

namespace app {

class SetPauseGameCommand : public platform::ioc::Command {
 public:
  bool IsPause = false;

  void Inject(platform::ioc::Injector& in);
  void Execute() override;

 private:
  platform::core::World* world = nullptr;
  shared::ISoundsService* soundsManager = nullptr;
};

}  // namespace app
