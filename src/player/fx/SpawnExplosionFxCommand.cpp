#include "player/fx/SpawnExplosionFxCommand.h"

#include "shared/PrefabsManager.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/Injector.h"
#include "shared/SpawnExplosionFxModel.h"

namespace player {

void SpawnExplosionFxCommand::Inject(platform::ioc::Injector& in) {
  in(Data);
  in(prefabsManager);
}

void SpawnExplosionFxCommand::Execute() {
  if (!Data || !prefabsManager) return;
  const shared::PrefabTemplate prefab = prefabsManager->LoadPrefab(shared::Prefabs::ExplosionFx);
  platform::core::GameObject* fx = prefabsManager->Instantiate(prefab, Data->SpawnContainer);
  if (fx) fx->transform().SetPosition(Data->SpawnPosition);
}

}  // namespace player
