/*
 * Passes clicks of the UI button on to the OnClick signal and writes amounts and prices into texts
 * that a layout may leave out.
 */
#include "monetisation/BaseNoStorePurchaseButtonView.h"

#include <string>

#include "monetisation/BaseNoStoreOffer.h"
#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace monetisation {

void BaseNoStorePurchaseButtonView::OnViewAwake() {
  // A button set in content wins over the one on this object; with neither, no click is passed on.
  if (!button) button = gameObject().GetComponent<platform::ui::Button>();
  if (button) button->onClick.AddListener([this] { OnClick.Dispatch(); });
}

void BaseNoStorePurchaseButtonView::SetAmount(int amount) {
  // An amount of 50 is shown as "+50", while SetPrice shows the bare number.
  if (amountText) amountText->text = "+" + std::to_string(amount);
}

void BaseNoStorePurchaseButtonView::SetPrice(int price) {
  if (priceText) priceText->text = std::to_string(price);
}

void BaseNoStorePurchaseButtonView::Visit(platform::content::FieldVisitor& v) {
  v.Field("button", button);
  v.Field("offer", offer);
  v.Field("amountText", amountText);
  v.Field("priceText", priceText);
}

void DailyPurchaseButtonView::Visit(platform::content::FieldVisitor& v) {
  BaseNoStorePurchaseButtonView::Visit(v);
  v.Field("currencyType", type);  // "type" names the component itself in content
}

}  // namespace monetisation
