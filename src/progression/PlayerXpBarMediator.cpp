/*
 * Turns the experience total into progress inside the current level and passes it to the view. The
 * bar is also filled once on registering, so it need not wait for the first change.
 */
#include "progression/PlayerXpBarMediator.h"

#include "data/DataManager.h"
#include "platform/ioc/Injector.h"
#include "progression/StatsHelper.h"
#include "shared/Signals.h"

namespace progression {

void PlayerXpBarMediator::Inject(platform::ioc::Injector& in) {
  in(dataManager);
  in(statsHelper);
  in(playerXpUpdatedSignal);
  in(showShopPopupSignal);
  in(hideShopPopupSignal);
}

void PlayerXpBarMediator::OnRegister() {
  if (!view) return;
  connections.Listen(playerXpUpdatedSignal, [this] { UpdateBar(); });
  connections.Listen(showShopPopupSignal, [this] { view->Hide(); });
  connections.Listen(hideShopPopupSignal, [this] { view->Show(); });
  UpdateBar();
}

void PlayerXpBarMediator::UpdateBar() {
  const data::SaveInfo* save = dataManager->SaveInfo();
  if (!save) return;
  const int level = statsHelper->GetCurrentPlayerXpLevel();
  const float prev = statsHelper->GetPreviousLevelXpValue();
  const float next = statsHelper->GetNextPlayerLevelXpValue();
  // With level steps of 100 and 200, a total of 150 is level 1, between 100 and 300, and is passed
  // as level 2 with 50 of 200.
  view->UpdateValues(level + 1, static_cast<int>(save->PlayerXp - prev), static_cast<int>(next - prev));
}

}  // namespace progression
