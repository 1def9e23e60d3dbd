#include "campaign/CampaignComponents.h"

#include "campaign/EnemiesStateView.h"
#include "campaign/PlayerStateView.h"
#include "platform/content/ComponentRegistry.h"

namespace campaign {

void RegisterCampaignComponents(platform::content::ComponentRegistry& registry) {
  registry.Register<PlayerStateView>();
  registry.Register<EnemiesStateView>();
}

}  // namespace campaign
