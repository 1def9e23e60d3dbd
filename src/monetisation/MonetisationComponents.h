// Registers every component type of the monetisation library (offer panels, countdowns, the
// shop and offer popups, the deal buttons, the shop button) so content files can create them.
#pragma once

namespace platform::content {
class ComponentRegistry;
}

namespace monetisation {

void RegisterMonetisationComponents(platform::content::ComponentRegistry& registry);

}  // namespace monetisation
