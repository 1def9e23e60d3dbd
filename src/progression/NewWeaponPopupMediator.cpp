/*
 * Takes the weapon out of the popup's parameter, fills the view with its stats at the saved level
 * and then reacts to three buttons. Equipping selects the weapon and closes the popup, while
 * upgrading pays, raises the level and redraws the stats with the popup still open. Once isHidden
 * is set by Close, further clicks do nothing.
 */
#include "progression/NewWeaponPopupMediator.h"

#include <algorithm>

#include "analytics/EventsManager.h"
#include "data/DataManager.h"
#include "data/WeaponInfo.h"
#include "platform/ioc/Injector.h"
#include "progression/StatsHelper.h"
#include "shared/Debugger.h"
#include "shared/ICoinWallet.h"
#include "shared/ISoundsService.h"
#include "shared/Signals.h"

namespace progression {

void NewWeaponPopupMediator::Inject(platform::ioc::Injector& in) {
  BaseScenePopupMediator::Inject(in);
  in(statsHelper);
  in(dataManager);
  in(eventsManager);
  in(currencyManager);
  // Contexts built for tests may have no sounds service.
  in.Optional(soundsManager);
  in(playerStatsUpdatedSignal);
}

void NewWeaponPopupMediator::Init(const std::any& sceneParameters) {
  BaseScenePopupMediator::Init(sceneParameters);
  connections.Listen(view->OnEquipButtonClick, [this] { Equip(); });
  connections.Listen(view->OnUpgradeButtonClick, [this] { Upgrade(); });
  connections.Listen(view->OnCloseButtonClick, [this] { Close(); });
  // The pointer form of any_cast gives null on an empty or differently typed parameter instead of
  // throwing, so both cases, and a null weapon, end in the error branch.
  const data::WeaponInfo* const* info = std::any_cast<const data::WeaponInfo*>(&sceneParameters);
  if (info && *info) {
    Show(**info);
  } else {
    // Nothing to present: the popup goes at once rather than block the queue.
    shared::Debugger::LogError("NewWeaponPopupMediator -> Opened without a weapon");
    Close();
  }
}

void NewWeaponPopupMediator::Show(const data::WeaponInfo& info) {
  currentWeaponInfo = &info;
  view->ShowWeapon(info);
  UpdateStats(statsHelper->GetSavedWeaponLevel(info.Id));
  view->Show();
}

// The level is clamped only to pick the entry: with 5 levels, last is 4, and a level of -1 shows
// entry 0 with its upgrade price. At level 4 the maximum is shown and no upgrade is offered.
void NewWeaponPopupMediator::UpdateStats(int level) {
  if (!currentWeaponInfo || currentWeaponInfo->Levels.empty()) return;
  const int last = static_cast<int>(currentWeaponInfo->Levels.size()) - 1;
  const data::WeaponLevelInfo& entry = currentWeaponInfo->Levels[static_cast<size_t>(std::clamp(level, 0, last))];
  const bool isMax = level == last;
  view->SetStats(entry, isMax, !isMax && currencyManager->SoftBalance() >= entry.UpradeToNextCost);
}

void NewWeaponPopupMediator::Equip() {
  if (!currentWeaponInfo || isHidden) return;
  if (soundsManager) soundsManager->PlayByType(shared::SoundType::WeaponChange);
  // Selected before the signal, so that listeners re-reading the save find the new weapon.
  dataManager->SelectWeapon(currentWeaponInfo->Id);
  playerStatsUpdatedSignal->Dispatch();
  Close();
}

void NewWeaponPopupMediator::Upgrade() {
  if (!currentWeaponInfo || isHidden) return;
  // Read before buying: the price belongs to this level, and level + 1 is what gets logged and
  // shown afterwards.
  const int level = statsHelper->GetSavedWeaponLevel(currentWeaponInfo->Id);
  if (StatsHelper::IsWeaponLevelMax(*currentWeaponInfo, level)) return;
  const int cost = StatsHelper::WeaponUpgradeCost(*currentWeaponInfo, level);
  // A balance equal to the cost is enough; with less, the click has no effect.
  if (currencyManager->SoftBalance() < cost) return;
  currencyManager->RemoveSoft(cost);
  dataManager->UpgradeOrUnlockWeapon(currentWeaponInfo->Id);
  eventsManager->LogWeaponUpgradeBought(currentWeaponInfo->Id, level + 1);
  UpdateStats(level + 1);
  const data::SaveInfo* save = dataManager->SaveInfo();
  // The soldier's own gun got better: he re-reads it now.
  if (save && save->SelectedWeaponId == currentWeaponInfo->Id) playerStatsUpdatedSignal->Dispatch();
}

void NewWeaponPopupMediator::Close() {
  if (isHidden) return;
  // Set before hiding, so a second click neither hides the view again nor repeats the sound.
  isHidden = true;
  view->Hide();
  if (soundsManager) soundsManager->PlayByType(shared::SoundType::PopupClose);
}

}  // namespace progression
