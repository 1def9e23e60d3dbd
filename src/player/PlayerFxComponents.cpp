/*
 * Adds the effect components to the caller's registry; BaseFx has its own entry beside ShootFx,
 * which builds on it.
 */
#include "player/PlayerFxComponents.h"

#include "platform/content/ComponentRegistry.h"
#include "player/BaseFx.h"
#include "player/EarnCoinFx.h"
#include "player/SelfDestroyingFx.h"
#include "player/ShootFx.h"

namespace player {

void RegisterPlayerFxComponents(platform::content::ComponentRegistry& registry) {
  registry.Register<BaseFx>();
  registry.Register<EarnCoinFx>();
  registry.Register<ShootFx>();
  registry.Register<SelfDestroyingFx>();
}

}  // namespace player
