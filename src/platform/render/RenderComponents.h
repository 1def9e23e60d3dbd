// Registers every component type of the render library with a component registry, so that
// content files can create them by name.
#pragma once

namespace platform::content {
class ComponentRegistry;
}

namespace platform::render {

void RegisterRenderComponents(content::ComponentRegistry& registry);

}  // namespace platform::render
