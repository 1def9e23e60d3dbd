/*
 * Loads the explosion template, instantiates it under the requested container and then moves the
 * copy to the requested position. Inject has to fill Data and prefabsManager before Execute runs;
 * with either one null, nothing is spawned.
 */
#include "player/SpawnExplosionFxCommand.h"

#include "app/PrefabsManager.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/Injector.h"
#include "player/SpawnExplosionFxModel.h"

namespace player {

void SpawnExplosionFxCommand::Inject(platform::ioc::Injector& in) {
  in(Data);
  in(prefabsManager);
}

void SpawnExplosionFxCommand::Execute() {
  if (!Data || !prefabsManager) return;
  const app::PrefabTemplate prefab = prefabsManager->LoadPrefab(app::Prefabs::ExplosionFx);
  platform::core::GameObject* fx = prefabsManager->Instantiate(prefab, Data->SpawnContainer);
  if (fx) fx->transform().SetPosition(Data->SpawnPosition);
}

}  // namespace player
