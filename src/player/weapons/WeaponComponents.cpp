/*
 * Makes the bullet and weapon components known to the content registry, one call per concrete
 * type, so a new gun needs its own line here even though its base class BaseWeapon is already
 * registered.
 */
#include "player/weapons/WeaponComponents.h"

#include "platform/content/ComponentRegistry.h"
#include "player/weapons/BMG.h"
#include "player/weapons/BaseWeapon.h"
#include "player/weapons/BulletArc.h"
#include "player/weapons/BulletView.h"
#include "player/weapons/Firethrower.h"
#include "player/weapons/Minigun.h"
#include "player/weapons/Shotgun.h"

namespace player {

void RegisterWeaponComponents(platform::content::ComponentRegistry& registry) {
  registry.Register<BulletView>();
  registry.Register<BulletArc>();
  registry.Register<BaseWeapon>();
  registry.Register<Minigun>();
  registry.Register<Shotgun>();
  registry.Register<BMG>();
  registry.Register<Firethrower>();
}

}  // namespace player
