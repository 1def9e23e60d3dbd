/*
 * Decides whether a moment in the game should bring up the featured offer's popup. The shop
 * switch, the switch for this moment and the offer's own list of cases must agree, in that order;
 * the first refusal ends the command quietly.
 */
#include "monetisation/TryShowOfferPopupCommand.h"

#include <algorithm>
#include <any>

#include "data/ICampaignProgress.h"
#include "data/RemoteConfigOptions.h"
#include "monetisation/IAPManager.h"
#include "platform/ioc/Injector.h"
#include "shared/Debugger.h"
#include "shared/popups/IViewsManager.h"

namespace monetisation {

void TryShowOfferPopupCommand::Inject(platform::ioc::Injector& in) {
  in(ShowingCase);
  in(viewsManager);
  in(iapManager);
  in(remoteConfigOptions);
  in(statesManager);
}

void TryShowOfferPopupCommand::Execute() {
  using shared::Debugger;
  using Case = shared::ShowingOrderPopupCase;
  Debugger::Log("TryShowOfferPopupCommand -> Start");
  if (!remoteConfigOptions->EnableShop()) return;
  Debugger::Log("TryShowOfferPopupCommand -> Shop enabled");
  // Winning at the starter pack's state bypasses both the case switch and the offer's case list,
  // but not the shop switch or the need for an offer.
  const bool starter = ShowingCase == Case::OnStateWinPopupClose &&
                       statesManager->CurrentEnemyStateNum() == remoteConfigOptions->StarterPackShowingStateNum();
  // Cases without a switch of their own stay enabled.
  bool caseEnabled = true;
  if (ShowingCase == Case::OnStartLastWave) caseEnabled = remoteConfigOptions->ShowOfferOnLastWave();
  if (ShowingCase == Case::OnStateWinPopupClose) caseEnabled = remoteConfigOptions->ShowOfferOnStateWin();
  if (!starter && !caseEnabled) return;
  Debugger::Log("TryShowOfferPopupCommand -> Showing case enabled");
  const data::PopupOrderData* order = iapManager->GetShowingOfferPopupOrderData(false);
  if (!order) return;
  Debugger::Log("TryShowOfferPopupCommand -> Order data != null");
  const auto& cases = order->ShowingCases;
  if (!starter && std::find(cases.begin(), cases.end(), ShowingCase) == cases.end()) return;
  Debugger::Log("TryShowOfferPopupCommand -> orderData contains showing case!");
  const data::OfferData* offer = iapManager->GetPopupShowingOfferData(false);
  if (!offer) {
    Debugger::LogError("TryShowOfferPopupCommand -> No offer data for popup: " + order->OfferId);
    return;
  }
  // The any holds a const data::OfferData pointer, so the popup must cast to exactly that type,
  // and the record itself is not copied.
  viewsManager->ShowDialogPopup(order->OceneViewType, std::any(offer));
}

}  // namespace monetisation
