/*
 * Keeps the drone's flight in step with ownership, checked at registration and again on each stats
 * signal until removal drops the subscription.
 */
#include "player/ally/MaksMediator.h"

#include "data/DataManager.h"
#include "platform/ioc/Injector.h"
#include "shared/Signals.h"

namespace player {

void MaksMediator::Inject(platform::ioc::Injector& in) {
  in(dataManager);
  in(playerStatsUpdatedSignal);
}

void MaksMediator::OnRegister() {
  Refresh();
  connections.Listen(playerStatsUpdatedSignal, [this] { Refresh(); });
}

void MaksMediator::OnRemove() { connections.DisconnectAll(); }

void MaksMediator::Refresh() {
  const bool owned = dataManager->IsDronePurchased();
  // Calling Init on a drone already in flight would clear its placed flag and snap it back over
  // the soldier.
  if (owned && !view->IsFlying()) view->Init();
  if (!owned) view->Stop();
}

}  // namespace player
