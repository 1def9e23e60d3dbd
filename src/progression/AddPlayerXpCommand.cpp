/*
 * Raises the saved experience and compares the level before and after, both asked of StatsHelper,
 * to decide whether there is anything to celebrate. On a rise the analytics event, the effect and
 * the sound come first, then the popup for a weapon the new level opens. The signal to the
 * displays goes out last, whether or not the level changed, but not when there is no save record.
 */
#include "progression/AddPlayerXpCommand.h"

#include "analytics/EventsManager.h"
#include "data/CommonOptions.h"
#include "data/DataManager.h"
#include "data/PlayerOptions.h"
#include "data/SaveInfo.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/ioc/Injector.h"
#include "progression/StatsHelper.h"
#include "shared/Debugger.h"
#include "shared/IFx.h"
#include "shared/ISoundsService.h"
#include "shared/Prefabs.h"
#include "shared/PrefabsManager.h"
#include "shared/Signals.h"
#include "shared/popups/IViewsManager.h"

namespace progression {

void AddPlayerXpCommand::Inject(platform::ioc::Injector& in) {
  in(Amount);
  in(dataManager);
  in(prefabsManager);
  in(statsHelper);
  in(commonOptions);
  in(playerXpUpdatedSignal);
  in(eventsManager);
  in(playerOptions);
  in(viewsManager);
  in(routineRunner);
  // Contexts built for tests may have no sounds service.
  in.Optional(soundsManager);
}

void AddPlayerXpCommand::Execute() {
  data::SaveInfo* save = dataManager->SaveInfo();
  if (!save) {
    shared::Debugger::LogError("AddPlayerXpCommand -> No save record to add experience to");
    return;
  }
  // Read before the addition: the helper answers for the current save, so the old level could not
  // be asked for afterwards.
  const int oldLevel = statsHelper->GetCurrentPlayerXpLevel();
  save->PlayerXp += Amount;
  const int newLevel = statsHelper->GetCurrentPlayerXpLevel();
  // A kill may pass several levels at once: it is still one celebration, for the level reached.
  if (newLevel != oldLevel) {
    eventsManager->LogPlayerLevelup();
    CelebrateLevelUp();
    if (soundsManager) soundsManager->PlayByType(shared::SoundType::PlayerLevelUp);
    CheckIsNewWeaponUnlocked(newLevel);
  }
  playerXpUpdatedSignal->Dispatch();
}

void AddPlayerXpCommand::CelebrateLevelUp() {
  platform::core::GameObject* player = commonOptions->PlayerObject();
  if (!player || !prefabsManager->Has(shared::Prefabs::PlayerLevelUpFx)) return;
  // The copy is parented to the soldier, so it moves with him.
  platform::core::GameObject* copy =
      prefabsManager->Instantiate(prefabsManager->LoadPrefab(shared::Prefabs::PlayerLevelUpFx), &player->transform());
  if (!copy) return;
  if (auto* fx = copy->GetComponent<shared::IFx>()) {
    fx->PlayAndDestroyOnFinish(*routineRunner);
    return;
  }
  shared::Debugger::LogError("AddPlayerXpCommand -> The level-up template has no effect component: " + copy->name);
  // Without an effect component nothing here would remove the copy later, and it would stay on the
  // soldier.
  copy->world().Destroy(*copy);
}

void AddPlayerXpCommand::CheckIsNewWeaponUnlocked(int newLevel) {
  const data::SaveInfo* save = dataManager->SaveInfo();
  // NewWeaponPopupMediator unpacks exactly a const data::WeaponInfo*; with another pointer type it
  // would find no weapon and close.
  if (const data::WeaponInfo* weapon = save ? WeaponReachedAt(*playerOptions, *save, newLevel) : nullptr)
    viewsManager->ShowDialogPopup(shared::SceneViewType::NewWeaponPopup, weapon);
}

// newLevel counts from 0 and UnlockLevel from 1: reaching newLevel 4 offers a weapon with
// UnlockLevel 5. Null entries are skipped, and list order decides between two matches.
const data::WeaponInfo* AddPlayerXpCommand::WeaponReachedAt(const data::PlayerOptions& options,
                                                            const data::SaveInfo& save, int newLevel) {
  // Only the level just reached: weapons of levels jumped over wait in the upgrade popup.
  for (const auto& weapon : options.Weapons)
    if (weapon && weapon->UnlockLevel == newLevel + 1 && !StatsHelper::FindSavedWeapon(save, weapon->Id))
      return weapon.get();
  return nullptr;
}

}  // namespace progression
