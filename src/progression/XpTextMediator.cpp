/*
 * Shows the saved experience total once on registration and again whenever the enemy death signal
 * fires.
 */
#include "progression/XpTextMediator.h"

#include "data/DataManager.h"
#include "platform/ioc/Injector.h"
#include "shared/Signals.h"

namespace progression {

void XpTextMediator::Inject(platform::ioc::Injector& in) {
  in(dataManager);
  in(enemyDeadSignal);
}

void XpTextMediator::OnRegister() {
  if (!view) return;
  connections.Listen(enemyDeadSignal, [this](campaign::IEnemy*) { Refresh(); });
  // Shows the total before the first kill.
  Refresh();
}

void XpTextMediator::Refresh() {
  // The cast drops any fraction; without a save the counter keeps its last text.
  if (const data::SaveInfo* save = dataManager->SaveInfo()) view->SetXpAmount(static_cast<int>(save->PlayerXp));
}

}  // namespace progression
