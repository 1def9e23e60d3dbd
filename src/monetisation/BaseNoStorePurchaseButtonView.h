// The button of a shop deal that the store does not sell, placed on the deal's panel: it shows
// the amount given and, for a pack, its price in hard currency. The concrete kinds (soft pack,
// rewarded deal, daily deal) differ only in their mediators.
#pragma once

#include "platform/ioc/Signal.h"
#include "platform/ioc/View.h"
#include "shared/SharedEnums.h"

namespace platform::ui {
class Button;
class Text;
}  // namespace platform::ui

namespace monetisation {

class BaseNoStoreOffer;

class BaseNoStorePurchaseButtonView : public platform::ioc::View {
 public:
  platform::ioc::Signal<> OnClick;
  platform::ui::Button* button = nullptr;  // null: the Button on this object
  BaseNoStoreOffer* offer = nullptr;
  platform::ui::Text* amountText = nullptr;
  platform::ui::Text* priceText = nullptr;

  void SetAmount(int amount);
  void SetPrice(int price);
  void Visit(platform::content::FieldVisitor& v) override;

 protected:
  void OnViewAwake() override;
};

class SoftCurrencyPurchaseButtonView : public BaseNoStorePurchaseButtonView {};
class RewardedPurchaseButtonView : public BaseNoStorePurchaseButtonView {};

class DailyPurchaseButtonView : public BaseNoStorePurchaseButtonView {
 public:
  shared::CurrencyType type = shared::CurrencyType::Soft;
  void Visit(platform::content::FieldVisitor& v) override;
};

}  // namespace monetisation
