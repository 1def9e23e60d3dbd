/*
 * Instantiates the effect prefab under the player's transform and hands playback to the injected
 * routine runner, so the command itself does not have to stay alive until the effect ends.
 */
#include "campaign/ShowLuckyShotCommand.h"

#include "data/CommonOptions.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ioc/Injector.h"
#include "shared/Debugger.h"
#include "shared/IFx.h"
#include "shared/PrefabsManager.h"

namespace campaign {

void ShowLuckyShotCommand::Inject(platform::ioc::Injector& in) {
  in(prefabsManager);
  in(commonOptions);
  in(routineRunner);
}

void ShowLuckyShotCommand::Execute() {
  platform::core::GameObject* player = commonOptions->PlayerObject();
  if (!player) {
    shared::Debugger::LogError("ShowLuckyShotCommand -> No player to show the lucky shot on");
    return;
  }
  platform::core::GameObject* fx =
      prefabsManager->Instantiate(prefabsManager->LoadPrefab(shared::Prefabs::LuckyShotFx), &player->transform());
  if (!fx) return;
  if (auto* effect = fx->GetComponentInChildren<shared::IFx>(true)) {
    effect->PlayAndDestroyOnFinish(*routineRunner);
  } else {
    shared::Debugger::LogError("ShowLuckyShotCommand -> LuckyShotFx has no effect component");
    // Destruction is normally left to the effect's own finish; a copy without one has nothing to
    // end it, so it is removed here.
    fx->world().Destroy(*fx);
  }
}

}  // namespace campaign
