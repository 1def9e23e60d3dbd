// The ally's components for the content loader.
#pragma once

namespace platform::content {
class ComponentRegistry;
}

namespace player {

void RegisterAllyComponents(platform::content::ComponentRegistry& registry);

}  // namespace player
