/*
 * Adds EnemyBarrackView, the one component type registered here, to the registry the caller passes
 * in.
 */
#include "campaign/BarrackComponents.h"

#include "campaign/EnemyBarrackView.h"
#include "platform/content/ComponentRegistry.h"

namespace campaign {

void RegisterBarrackComponents(platform::content::ComponentRegistry& registry) {
  registry.Register<EnemyBarrackView>();
}

}  // namespace campaign
