/*
 * Fills a component registry by calling the registration function of each module, the engine's
 * modules first and the game's after them. The game run passes in its own registry before its
 * content loader is built on it, while GameComponentRegistry fills a fresh one and hands it over
 * by value.
 */
#include "app/GameComponents.h"

#include "app/AppComponents.h"
#include "audio/AudioComponents.h"
#include "campaign/BarrackComponents.h"
#include "campaign/CampaignComponents.h"
#include "campaign/EnemyComponents.h"
#include "campaign/StateComponents.h"
#include "campaign/StateEndComponents.h"
#include "data/DataComponents.h"
#include "economy/EconomyComponents.h"
#include "monetisation/MonetisationComponents.h"
#include "platform/anim/RegisterAnimComponents.h"
#include "platform/audio/RegisterAudioComponents.h"
#include "platform/physics/RegisterPhysicsComponents.h"
#include "platform/render/RenderComponents.h"
#include "platform/spline/RegisterSplineComponents.h"
#include "platform/ui/RegisterUiComponents.h"
#include "player/ally/AllyComponents.h"
#include "player/camp/CampComponents.h"
#include "player/fx/PlayerFxComponents.h"
#include "player/soldier/PlayerCharacterComponents.h"
#include "player/towers/TowerComponents.h"
#include "player/weapons/WeaponComponents.h"
#include "progression/ProgressionComponents.h"
#include "progression/UpgradeComponents.h"
#include "tutorials/TutorialsComponents.h"

namespace app {

// A new module needs its include above and its call here, or content that names its components
// finds no such type.
void RegisterGameComponents(platform::content::ComponentRegistry& registry) {
  platform::anim::RegisterAnimComponents(registry);
  platform::audio::RegisterAudioComponents(registry);
  platform::physics::RegisterPhysicsComponents(registry);
  platform::render::RegisterRenderComponents(registry);
  platform::spline::RegisterSplineComponents(registry);
  platform::ui::RegisterUiComponents(registry);
  player::RegisterPlayerFxComponents(registry);
  player::RegisterPlayerCharacterComponents(registry);
  player::RegisterWeaponComponents(registry);
  player::RegisterCampComponents(registry);
  player::RegisterTowerComponents(registry);
  player::RegisterAllyComponents(registry);
  campaign::RegisterEnemyComponents(registry);
  campaign::RegisterBarrackComponents(registry);
  campaign::RegisterStateComponents(registry);
  campaign::RegisterStateEndComponents(registry);
  economy::RegisterEconomyComponents(registry);
  // The game's own sound components. The engine's function of the same name, in platform::audio,
  // was called above, and both are needed.
  audio::RegisterAudioComponents(registry);
  monetisation::RegisterMonetisationComponents(registry);
  progression::RegisterProgressionComponents(registry);
  // Called without a namespace, unlike its neighbours, since these are the components of app
  // itself.
  RegisterAppComponents(registry);
  campaign::RegisterCampaignComponents(registry);
  data::RegisterDataComponents(registry);
  tutorials::RegisterTutorialsComponents(registry);
  // The second of two calls into progression: the upgrade components have a header and a function
  // of their own.
  progression::RegisterUpgradeComponents(registry);
}

// Each call builds a separate registry, so a test that adds types to its copy leaves others
// unchanged.
platform::content::ComponentRegistry GameComponentRegistry() {
  platform::content::ComponentRegistry registry;
  RegisterGameComponents(registry);
  return registry;
}

}  // namespace app
