// The common part of the shop deals' buttons: reacts to the player's first paid offer (the
// deals switch to their buyer amounts), sets the deal up when its view registers and turns a
// tap into the deal's own purchase. The three kinds override the three steps.
#pragma once

#include "monetisation/BaseNoStorePurchaseButtonView.h"
#include "platform/ioc/Mediator.h"

namespace platform::ioc {
class Injector;
}
namespace shared {
class CoroutineExecutor;
struct ApplyOfferSignal;
struct FirstPurchaseSignal;
struct OfferAppliedSignal;
}  // namespace shared

namespace monetisation {

class BaseNoStorePurchaseButtonMediator : public platform::ioc::Mediator {
 public:
  BaseNoStorePurchaseButtonView* view = nullptr;

  void Inject(platform::ioc::Injector& in);
  void OnRegister() override;

 protected:
  virtual void InitData() {}
  virtual void ProcessFirstPurchase() {}
  virtual void ProcessClick();
  std::string OfferId() const;

  shared::ApplyOfferSignal* applyOfferSignal = nullptr;
  shared::OfferAppliedSignal* offerAppliedSignal = nullptr;
  shared::FirstPurchaseSignal* firstPurchaseSignal = nullptr;
};

}  // namespace monetisation
