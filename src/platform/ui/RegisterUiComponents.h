// Registers every component type of the interface library with the content registry, so
// scenes and templates can create canvases, rect transforms and widgets by name.
#pragma once

namespace platform::content {
class ComponentRegistry;
}

namespace platform::ui {

void RegisterUiComponents(content::ComponentRegistry& registry);

}  // namespace platform::ui
