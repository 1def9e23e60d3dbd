#include "campaign/ShowLuckyShotCommand.h"

#include "app/Debugger.h"
#include "app/PrefabsManager.h"
#include "data/CommonOptions.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ioc/Injector.h"
#include "player/IFx.h"

namespace campaign {

void ShowLuckyShotCommand::Inject(platform::ioc::Injector& in) {
  in(prefabsManager);
  in(commonOptions);
}

void ShowLuckyShotCommand::Execute() {
  if (!prefabsManager || !commonOptions) return;
  platform::core::GameObject* player = commonOptions->PlayerObject();
  if (!player) {
    app::Debugger::LogError("ShowLuckyShotCommand -> No player to show the lucky shot on");
    return;
  }
  platform::core::GameObject* fx =
      prefabsManager->Instantiate(prefabsManager->LoadPrefab(app::Prefabs::LuckyShotFx), &player->transform());
  if (!fx) return;
  if (auto* effect = fx->GetComponentInChildren<player::IFx>(true)) {
    effect->PlayAndDestroyOnFinish();
  } else {
    app::Debugger::LogError("ShowLuckyShotCommand -> LuckyShotFx has no effect component");
    fx->world().Destroy(*fx);
  }
}

}  // namespace campaign
