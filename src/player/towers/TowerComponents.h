// Registers the tower component types (the two tower views, the information panel) so that tower templates can
// create them.
#pragma once

namespace platform::content {
class ComponentRegistry;
}

namespace player {

void RegisterTowerComponents(platform::content::ComponentRegistry& registry);

}  // namespace player
