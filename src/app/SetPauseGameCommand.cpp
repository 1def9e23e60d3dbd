#include "app/SetPauseGameCommand.h"

#include "platform/core/World.h"
#include "platform/ioc/Injector.h"
#include "shared/ISoundsService.h"

namespace app {

void SetPauseGameCommand::Inject(platform::ioc::Injector& in) {
  in(IsPause);
  in(world);
  // Contexts built for tests may have no sounds service.
  in.Optional(soundsManager);
}

void SetPauseGameCommand::Execute() {
  if (soundsManager) soundsManager->Pause(IsPause);
  if (world) world->time().timeScale = IsPause ? 0.f : 1.f;
}

}  // namespace app
