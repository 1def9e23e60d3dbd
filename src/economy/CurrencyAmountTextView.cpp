/*
 * Writes a formatted balance into a text label and switches that label on or off; without a label
 * only the shown flag changes.
 */
#include "economy/CurrencyAmountTextView.h"

#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextFormat.h"

namespace economy {

void CurrencyAmountTextView::Visit(platform::content::FieldVisitor& v) {
  v.Field("IsShopView", IsShopView);
  v.Field("currencyText", currencyText);
  v.Field("currencyType", type);  // "type" names the component itself in content
  v.Field("textFormat", textFormat);
}

void CurrencyAmountTextView::SetAmount(int amount) {
  if (currencyText) currencyText->text = platform::ui::TextFormat::Format(textFormat, amount);
}

void CurrencyAmountTextView::SetShown(bool shown) {
  shown_ = shown;
  if (!currencyText) return;
  // When the label shares the view's object only the text component is disabled, as deactivating
  // the object would put the view to sleep too.
  if (&currencyText->gameObject() == &gameObject())
    currencyText->SetEnabled(shown);
  else
    currencyText->gameObject().SetActive(shown);
}

}  // namespace economy
