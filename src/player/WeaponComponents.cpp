/*
 * Adds the bullet and weapon components to the registry it is given and keeps no state. Register
 * takes the concrete type as its template argument, so a new type needs its own call and include.
 */
#include "player/WeaponComponents.h"

#include "platform/content/ComponentRegistry.h"
#include "player/BMG.h"
#include "player/BaseWeapon.h"
#include "player/BulletArc.h"
#include "player/BulletView.h"
#include "player/Firethrower.h"
#include "player/Minigun.h"
#include "player/Shotgun.h"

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
