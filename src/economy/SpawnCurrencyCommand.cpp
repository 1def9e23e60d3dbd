/*
 * Carries out one spawn request: it copies the pile template, places the copy, fills it from Data
 * and only then activates it. A missing request, prefab manager or template ends the command
 * quietly, while the parent container and the enemy options are optional.
 */
#include "economy/SpawnCurrencyCommand.h"

#include <glm/gtc/quaternion.hpp>

#include "data/CommonOptions.h"
#include "data/EnemyOptions.h"
#include "economy/CurrencyContainerView.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/ioc/Injector.h"
#include "shared/Debugger.h"
#include "shared/Prefabs.h"
#include "shared/PrefabsManager.h"
#include "shared/SpawnCurrencyModel.h"

namespace economy {

void SpawnCurrencyCommand::Inject(platform::ioc::Injector& in) {
  in(Data);
  in(prefabsManager);
  in(commonOptions);
  in(enemyOptions);
}

void SpawnCurrencyCommand::Execute() {
  if (!Data || !prefabsManager) return;
  const shared::PrefabTemplate prefab = prefabsManager->LoadPrefab(shared::Prefabs::CurrencyContainer);
  if (!prefab) return;
  platform::core::GameObject* parent = commonOptions ? commonOptions->CurrenciesContainer : nullptr;
  // The template is stored inactive: the copy wakes up only once its values are set.
  platform::core::GameObject* pile = prefabsManager->Instantiate(prefab, parent ? &parent->transform() : nullptr);
  if (!pile) return;
  auto* view = pile->GetComponent<CurrencyContainerView>();
  if (!view) {
    shared::Debugger::LogError("SpawnCurrencyCommand -> The pile template has no CurrencyContainerView");
    // The copy already exists in the world at this point, so it is destroyed rather than left
    // behind as an inactive leftover.
    pile->world().Destroy(*pile);
    return;
  }
  // This only reports the problem; the pile is still placed and filled.
  if (view->awakened())
    shared::Debugger::LogError(
        "SpawnCurrencyCommand -> The pile template is active: its coins were scattered too early");

  platform::core::Transform& t = pile->transform();
  const float angle = pile->world().random().Range(0.f, 360.f);
  glm::vec3 position = Data->SpawnPosition;
  // The height comes from the options when they are present, otherwise the request's own y is
  // kept.
  position.y = enemyOptions ? enemyOptions->CurrencyPositionY : position.y;
  t.SetPositionAndRotation(position, glm::angleAxis(glm::radians(angle), glm::vec3(0, 1, 0)));
  // These values must be in place before SetActive below, which is what wakes the pile and lets it
  // read them.
  view->type = Data->Type;
  view->currencyAmount = Data->Amount;
  view->isTutorial = Data->IsTutorial;
  pile->SetActive(true);
}

}  // namespace economy
