/*
 * Lists the campaign's component types in one function that hands each to the content registry.
 */
#include "campaign/CampaignComponents.h"

#include "campaign/CampOffscreenIndicatorView.h"
#include "campaign/EnemiesStateView.h"
#include "campaign/EnemyOffscreenIndicatorView.h"
#include "campaign/LevelNumberText.h"
#include "campaign/PlayerStateView.h"
#include "campaign/RemoteConfigurator.h"
#include "campaign/RemoteInitializator.h"
#include "campaign/WavesProgressBarView.h"
#include "platform/content/ComponentRegistry.h"

namespace campaign {

// The registry is told of concrete types one by one: the camp marker has its own line, while its
// base class BaseOffscreenIndicatorView is not registered.
void RegisterCampaignComponents(platform::content::ComponentRegistry& registry) {
  registry.Register<PlayerStateView>();
  registry.Register<WavesProgressBarView>();
  registry.Register<CampOffscreenIndicatorView>();
  registry.Register<EnemyOffscreenIndicatorView>();
  registry.Register<LevelNumberText>();
  registry.Register<EnemiesStateView>();
  registry.Register<RemoteInitializator>();
  registry.Register<RemoteConfigurator>();
}

}  // namespace campaign
