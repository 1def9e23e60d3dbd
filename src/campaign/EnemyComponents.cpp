/*
 * Hands the two enemy component types to the given registry, which must happen before content
 * naming them is loaded.
 */
#include "campaign/EnemyComponents.h"

#include "campaign/EnemyView.h"
#include "campaign/FakeEnemy.h"
#include "platform/content/ComponentRegistry.h"

namespace campaign {

void RegisterEnemyComponents(platform::content::ComponentRegistry& registry) {
  registry.Register<EnemyView>();
  registry.Register<FakeEnemy>();
}

}  // namespace campaign
