/*
 * Adds the camp, tower point and attack point views to the registry the caller passes; a new type
 * in this group needs its own Register line.
 */
#include "player/CampComponents.h"

#include "platform/content/ComponentRegistry.h"
#include "player/AttackPointView.h"
#include "player/CampTowerPointView.h"
#include "player/PlayerCampView.h"
#include "player/TowerPointView.h"

namespace player {

void RegisterCampComponents(platform::content::ComponentRegistry& registry) {
  registry.Register<PlayerCampView>();
  registry.Register<TowerPointView>();
  registry.Register<CampTowerPointView>();
  registry.Register<AttackPointView>();
}

}  // namespace player
