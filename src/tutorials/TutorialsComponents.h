// Registers every component type of the tutorials library so content files can create them.
#pragma once

namespace platform::content {
class ComponentRegistry;
}

namespace tutorials {

void RegisterTutorialsComponents(platform::content::ComponentRegistry& registry);

}  // namespace tutorials
