// Registers every component type of the economy library (piles, counters, pickup label,
// flying icons) so content files can create them.
#pragma once

namespace platform::content {
class ComponentRegistry;
}

namespace economy {

void RegisterEconomyComponents(platform::content::ComponentRegistry& registry);

}  // namespace economy
