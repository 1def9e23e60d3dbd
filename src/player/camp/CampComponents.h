// Registers the camp's and the tower points' components (PlayerCampView, TowerPointView,
// CampTowerPointView, AttackPointView) so that content can create them.
#pragma once

namespace platform::content {
class ComponentRegistry;
}

namespace player {

void RegisterCampComponents(platform::content::ComponentRegistry& registry);

}  // namespace player
