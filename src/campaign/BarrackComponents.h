// Registers the barrack's component types with the content registry, so that scenes can
// create barracks by class name.
#pragma once

namespace platform::content {
class ComponentRegistry;
}

namespace campaign {

void RegisterBarrackComponents(platform::content::ComponentRegistry& registry);

}  // namespace campaign
