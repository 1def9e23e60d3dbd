// The shop: the featured offer, its groups of offer panels (always on sale, hard-currency
// packs), the deals the store does not sell (soft packs for hard currency, rewarded deals,
// the two daily deals) and a close button. It collects every panel for the mediator and
// forwards their countdown ends.
#pragma once

#include <vector>

#include "monetisation/ShopOfferGroupInfo.h"
#include "platform/ioc/Signal.h"
#include "shared/popups/BaseScenePopupView.h"

namespace platform::ui {
class Button;
}

namespace monetisation {

class BaseNoStoreOffer;
class IOffer;
class OrderOffer;

class ShopPopupView : public shared::BaseScenePopupView {
 public:
  OrderOffer* orderOffer = nullptr;
  std::vector<ShopOfferGroupInfo> offerGroups;
  std::vector<BaseNoStoreOffer*> noStoreOffers;
  platform::ui::Button* closeButton = nullptr;

  platform::ioc::Signal<> OnCloseButtonClick;
  // A panel's countdown ended.
  platform::ioc::Signal<IOffer*> OnOfferTimerEnd;

  const std::vector<IOffer*>& Offers() const { return offers; }
  // Every panel in group order, then the deals, then the featured one.
  void InitOffers();
  void ResetOffers();

  void Init() override;
  void Visit(platform::content::FieldVisitor& v) override;

 private:
  std::vector<IOffer*> offers;
};

}  // namespace monetisation
