// Registers the upgrade popups' and HUD button's components with the content loader.
#pragma once

namespace platform::content {
class ComponentRegistry;
}

namespace progression {

void RegisterUpgradeComponents(platform::content::ComponentRegistry& registry);

}  // namespace progression
