/*
 * Connects the HUD button to the shop popup. The button's visibility follows campaign progress and
 * is worked out again at each level start.
 */
#include "monetisation/ShopButtonMediator.h"

#include "analytics/EventsManager.h"
#include "data/ICampaignProgress.h"
#include "data/RemoteConfigOptions.h"
#include "platform/ioc/Injector.h"
#include "shared/Signals.h"
#include "shared/popups/IViewsManager.h"

namespace monetisation {

void ShopButtonMediator::Inject(platform::ioc::Injector& in) {
  in(viewsManager);
  in(statesManager);
  in(remoteConfigOptions);
  in(eventsManager);
  in(levelPlayStartSignal);
}

void ShopButtonMediator::OnRegister() {
  // Returning before any listener is connected keeps a later level start from showing the button
  // again.
  if (!remoteConfigOptions->EnableShop()) {
    view->SetShown(false);
    return;
  }
  connections.Listen(view->OnClick, [this] {
    // One shop at a time: a second tap while it is queued or up opens nothing more.
    if (viewsManager->HasDialogPopups()) return;
    eventsManager->LogShopOpened();
    viewsManager->ShowDialogPopup(shared::SceneViewType::ShopPopup);
  });
  connections.Listen(levelPlayStartSignal, [this] { UpdateShown(); });
  UpdateShown();
}

void ShopButtonMediator::UpdateShown() {
  // The threshold itself counts: with a showing state of 3, state 2 hides the button and state 3
  // shows it.
  view->SetShown(statesManager->CurrentEnemyStateNum() >= remoteConfigOptions->ShopShowingStateNum());
}

}  // namespace monetisation
