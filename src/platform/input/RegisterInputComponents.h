// Registers the component types of the input library with the content registry. Input has
// no scene components today (it is a facility); the function keeps start-up uniform.
#pragma once

namespace platform::content {
class ComponentRegistry;
}

namespace platform::input {

void RegisterInputComponents(content::ComponentRegistry& registry);

}  // namespace platform::input
