// Registers the enemy components (the plain enemy view and the first wave's stand-ins) with
// the content registry, so that enemy templates and scenes can create them by class name.
#pragma once

namespace platform::content {
class ComponentRegistry;
}

namespace campaign {

void RegisterEnemyComponents(platform::content::ComponentRegistry& registry);

}  // namespace campaign
