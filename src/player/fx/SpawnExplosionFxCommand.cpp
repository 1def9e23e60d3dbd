/*
 * Instantiates a template, moves the copy to the requested position and arms it, with no pool
 * involved. Arming happens right after the spawn because the copy reads its runner in Start. If no
 * copy was made, the command ends there.
 */
#include "player/fx/SpawnExplosionFxCommand.h"

#include "platform/core/GameObject.h"
#include "platform/ioc/Injector.h"
#include "player/fx/SelfDestroyingFx.h"
#include "shared/PrefabsManager.h"
#include "shared/SpawnExplosionFxModel.h"

namespace player {

void SpawnExplosionFxCommand::Inject(platform::ioc::Injector& in) {
  in(Data);
  in(prefabsManager);
  in(routineRunner);
}

void SpawnExplosionFxCommand::Execute() {
  if (!Data) return;
  const shared::PrefabTemplate prefab = prefabsManager->LoadPrefab(shared::Prefabs::ExplosionFx);
  platform::core::GameObject* fx = prefabsManager->Instantiate(prefab, Data->SpawnContainer);
  if (!fx) return;
  fx->transform().SetPosition(Data->SpawnPosition);
  SelfDestroyingFx::Arm(*fx, *routineRunner);
}

}  // namespace player
