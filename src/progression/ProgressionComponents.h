// Registers every component type of the progression library (the level bar, the experience
// counter, the new-weapon popup) so content files can create them.
#pragma once

namespace platform::content {
class ComponentRegistry;
}

namespace progression {

void RegisterProgressionComponents(platform::content::ComponentRegistry& registry);

}  // namespace progression
