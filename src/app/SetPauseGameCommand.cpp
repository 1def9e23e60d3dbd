/*
 * Stops or restarts scaled game time; resuming sets the scale to 1, whatever it was before.
 */
#include "app/SetPauseGameCommand.h"

#include "platform/core/World.h"
#include "platform/ioc/Injector.h"

namespace app {

void SetPauseGameCommand::Inject(platform::ioc::Injector& in) {
  in(IsPause);
  in(world);
}

void SetPauseGameCommand::Execute() {
  if (world) world->time().timeScale = IsPause ? 0.f : 1.f;
}

}  // namespace app
