// Registers the bullet and weapon components for content files: BulletView, BulletArc, BaseWeapon,
// Minigun, Shotgun, BMG and Firethrower.
#pragma once

namespace platform::content {
class ComponentRegistry;
}

namespace player {

void RegisterWeaponComponents(platform::content::ComponentRegistry& registry);

}  // namespace player
