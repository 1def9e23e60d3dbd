/*
 * One Register call per type does the work, so a new component type needs its header included here
 * and its own call in the function.
 */
#include "campaign/CampaignComponents.h"

#include "campaign/EnemiesStateView.h"
#include "campaign/PlayerStateView.h"
#include "campaign/RemoteConfigurator.h"
#include "campaign/RemoteInitializator.h"
#include "platform/content/ComponentRegistry.h"

namespace campaign {

void RegisterCampaignComponents(platform::content::ComponentRegistry& registry) {
  registry.Register<PlayerStateView>();
  registry.Register<EnemiesStateView>();
  registry.Register<RemoteInitializator>();
  registry.Register<RemoteConfigurator>();
}

}  // namespace campaign
