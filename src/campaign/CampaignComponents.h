// Registers every component type of the campaign library with the content registry, so that
// scenes and templates can create them by class name.
#pragma once

namespace platform::content {
class ComponentRegistry;
}

namespace campaign {

void RegisterCampaignComponents(platform::content::ComponentRegistry& registry);

}  // namespace campaign
