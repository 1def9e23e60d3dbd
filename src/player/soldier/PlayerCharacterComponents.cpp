/*
 * Adds the soldier's component classes, with the hit points bar and the placeholder weapon they
 * are used beside, to the registry from which content templates create components by class name.
 */
#include "player/soldier/PlayerCharacterComponents.h"

#include "platform/content/ComponentRegistry.h"
#include "player/soldier/AttackRangeSensor.h"
#include "player/soldier/PlayerCharacterAnimator.h"
#include "player/soldier/PlayerCharacterView.h"
#include "player/soldier/SoldierSkinView.h"
#include "player/weapons/PlaceholderWeapon.h"
#include "shared/HitpointsBar.h"

namespace player {

void RegisterPlayerCharacterComponents(platform::content::ComponentRegistry& registry) {
  registry.Register<PlayerCharacterView>();
  registry.Register<SoldierSkinView>();
  registry.Register<PlayerCharacterAnimator>();
  // Not the soldier's alone: PlayerCampView points to a bar of this same shared type.
  registry.Register<shared::HitpointsBar>();
  registry.Register<AttackRangeSensor>();
  registry.Register<PlaceholderWeapon>();
}

}  // namespace player
