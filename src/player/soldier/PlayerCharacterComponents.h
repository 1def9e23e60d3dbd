// Registers the soldier's components (PlayerCharacterView, PlayerCharacterAnimator,
// HitpointsBar, AttackRangeSensor, PlaceholderWeapon) so that content can create them.
#pragma once

namespace platform::content {
class ComponentRegistry;
}

namespace player {

void RegisterPlayerCharacterComponents(platform::content::ComponentRegistry& registry);

}  // namespace player
