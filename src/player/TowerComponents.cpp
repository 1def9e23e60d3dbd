/*
 * Makes the tower components TowerView and FlameTowerView known to the component registry so that
 * content can create them.
 */
#include "player/TowerComponents.h"

#include "platform/content/ComponentRegistry.h"
#include "player/FlameTowerView.h"
#include "player/TowerView.h"

namespace player {

void RegisterTowerComponents(platform::content::ComponentRegistry& registry) {
  registry.Register<TowerView>();
  registry.Register<FlameTowerView>();
}

}  // namespace player
