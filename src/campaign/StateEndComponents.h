// Registers the components of a state's end: the win and the lose effect views.
#pragma once

namespace platform::content {
class ComponentRegistry;
}

namespace campaign {

void RegisterStateEndComponents(platform::content::ComponentRegistry& registry);

}  // namespace campaign
