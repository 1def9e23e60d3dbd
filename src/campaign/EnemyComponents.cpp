/*
 * Hands the three enemy view types and FakeEnemy to the caller's registry, keeping no state here.
 */
#include "campaign/EnemyComponents.h"

#include "campaign/EnemyView.h"
#include "campaign/FakeEnemy.h"
#include "campaign/PlaneEnemyView.h"
#include "campaign/SpiderEnemyView.h"
#include "platform/content/ComponentRegistry.h"

namespace campaign {

// Call before loading templates or scenes that name these types.
void RegisterEnemyComponents(platform::content::ComponentRegistry& registry) {
  registry.Register<EnemyView>();
  registry.Register<SpiderEnemyView>();
  registry.Register<PlaneEnemyView>();
  registry.Register<FakeEnemy>();
}

}  // namespace campaign
