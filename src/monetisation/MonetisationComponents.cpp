/*
 * Hands the content registry the panels, popups, countdown and button views of this library, one
 * Register call per type and with no other work done here.
 */
#include "monetisation/MonetisationComponents.h"

#include "monetisation/BaseNoStoreOffer.h"
#include "monetisation/BaseNoStorePurchaseButtonView.h"
#include "monetisation/BaseOffer.h"
#include "monetisation/BaseOfferItem.h"
#include "monetisation/BaseOfferPopupView.h"
#include "monetisation/OrderOffer.h"
#include "monetisation/ShopButtonView.h"
#include "monetisation/ShopPopupView.h"
#include "monetisation/TimerText.h"
#include "platform/content/ComponentRegistry.h"

namespace monetisation {

// Base and derived types are registered separately: BaseOffer does not stand in for OrderOffer,
// nor BaseNoStoreOffer for DailyOffer. A new component type needs its own line before content
// files can create it.
void RegisterMonetisationComponents(platform::content::ComponentRegistry& registry) {
  registry.Register<TimerText>();
  registry.Register<BaseOfferItem>();
  registry.Register<BaseOffer>();
  registry.Register<OrderOffer>();
  registry.Register<BaseNoStoreOffer>();
  registry.Register<SoftCurrencyOffer>();
  registry.Register<DailyOffer>();
  registry.Register<SoftCurrencyPurchaseButtonView>();
  registry.Register<RewardedPurchaseButtonView>();
  registry.Register<DailyPurchaseButtonView>();
  registry.Register<BaseOfferPopupView>();
  registry.Register<ShopPopupView>();
  registry.Register<ShopButtonView>();
}

}  // namespace monetisation
