// Runs the shop while it is open: refreshes the featured slot and the offer groups (on
// opening, after every offer granted and at every countdown end), sends buy taps to the offer
// bookkeeping, flies the granted currency from the panel to the counters, and hides the HUD
// counters while it is up.
#pragma once

#include "monetisation/ShopPopupView.h"
#include "platform/ioc/Connections.h"
#include "shared/popups/BaseScenePopupMediator.h"

namespace data {
class DateTime;
class RemoteConfigOptions;
struct OfferData;
}  // namespace data
namespace shared {
struct HideShopPopupSignal;
struct OfferAppliedSignal;
struct OfferTimerEndSignal;
struct ShowFlyingCurrencyEffectSignal;
struct ShowShopPopupSignal;
}  // namespace shared

namespace monetisation {

class IAPManager;

class ShopPopupMediator : public shared::BaseScenePopupMediator {
 public:
  ShopPopupView* view = nullptr;

  void Inject(platform::ioc::Injector& in);
  shared::BaseScenePopupView* BasePopupView() const override { return view; }
  void Init(const std::any& sceneParameters) override;
  void ProcessHidden() override;
  void Remove() override;

  void UpdateShop();

 private:
  void Close();
  void ProcessOfferApplied(const std::string& id);
  void ShowFlyingCurrency(const std::string& id);
  void InitAlwaysShowingOffers(const ShopOfferGroupInfo& group);
  void InitCurrencyOffers(const ShopOfferGroupInfo& group);
  void Fill(BaseOffer& panel, const data::OfferData& info, bool locked, const data::DateTime& timerDate);

  data::RemoteConfigOptions* remoteConfigOptions = nullptr;
  IAPManager* iapManager = nullptr;
  shared::OfferAppliedSignal* offerAppliedSignal = nullptr;
  shared::OfferTimerEndSignal* offerTimerEndSignal = nullptr;
  shared::ShowShopPopupSignal* showShopPopupSignal = nullptr;
  shared::HideShopPopupSignal* hideShopPopupSignal = nullptr;
  shared::ShowFlyingCurrencyEffectSignal* showFlyingCurrencyEffectSignal = nullptr;
  platform::ioc::Connections shopEvents;
  bool closing = false;
};

}  // namespace monetisation
