// Registers the components of the enemy-held state's flag and hints: the flag, the trigger
// forwarder and the hint arrow (the state views themselves are in RegisterCampaignComponents).
#pragma once

namespace platform::content {
class ComponentRegistry;
}

namespace campaign {

void RegisterStateComponents(platform::content::ComponentRegistry& registry);

}  // namespace campaign
