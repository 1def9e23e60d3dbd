/*
 * Makes the effect classes known to the content registry. An effect class left out here cannot be
 * created from a content template through this registration.
 */
#include "player/fx/PlayerFxComponents.h"

#include "platform/content/ComponentRegistry.h"
#include "player/fx/BaseFx.h"
#include "player/fx/EarnCoinFx.h"
#include "player/fx/SelfDestroyingFx.h"
#include "player/fx/ShootFx.h"

namespace player {

void RegisterPlayerFxComponents(platform::content::ComponentRegistry& registry) {
  registry.Register<BaseFx>();
  registry.Register<EarnCoinFx>();
  registry.Register<ShootFx>();
  registry.Register<SelfDestroyingFx>();
}

}  // namespace player
