/*
 * Adds the player character's components, from its view and animator to its range sensor and
 * weapon, to the registry the caller passes; each type needs its own Register call.
 */
#include "player/PlayerCharacterComponents.h"

#include "platform/content/ComponentRegistry.h"
#include "player/AttackRangeSensor.h"
#include "player/HitpointsBar.h"
#include "player/PlaceholderWeapon.h"
#include "player/PlayerCharacterAnimator.h"
#include "player/PlayerCharacterView.h"

namespace player {

void RegisterPlayerCharacterComponents(platform::content::ComponentRegistry& registry) {
  registry.Register<PlayerCharacterView>();
  registry.Register<PlayerCharacterAnimator>();
  registry.Register<HitpointsBar>();
  registry.Register<AttackRangeSensor>();
  registry.Register<PlaceholderWeapon>();
}

}  // namespace player
