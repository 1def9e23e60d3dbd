/*
 * Enters the two tower views and the information panel in the given registry, which must happen
 * before a template needs them.
 */
#include "player/towers/TowerComponents.h"

#include "platform/content/ComponentRegistry.h"
#include "player/towers/FlameTowerView.h"
#include "player/towers/TowerInfoPanel.h"
#include "player/towers/TowerView.h"

namespace player {

void RegisterTowerComponents(platform::content::ComponentRegistry& registry) {
  registry.Register<TowerView>();
  registry.Register<FlameTowerView>();
  registry.Register<TowerInfoPanel>();
}

}  // namespace player
