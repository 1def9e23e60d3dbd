/*
 * Hands the registry the camp and tower point views, each named by its concrete type as a template
 * argument, which is why their full headers are included here.
 */
#include "player/camp/CampComponents.h"

#include "platform/content/ComponentRegistry.h"
#include "player/camp/PlayerCampView.h"
#include "player/towers/AttackPointView.h"
#include "player/towers/CampTowerPointView.h"
#include "player/towers/TowerPointView.h"

namespace player {

void RegisterCampComponents(platform::content::ComponentRegistry& registry) {
  registry.Register<PlayerCampView>();
  registry.Register<TowerPointView>();
  registry.Register<CampTowerPointView>();
  registry.Register<AttackPointView>();
}

}  // namespace player
