/*
 * Makes a tap on the close button hide the popup and adds two fields to those of the base view; a
 * layout may leave the button out.
 */
#include "monetisation/BaseOfferPopupView.h"

#include "monetisation/BaseOffer.h"
#include "platform/content/FieldVisitor.h"
#include "platform/ui/Button.h"

namespace monetisation {

void BaseOfferPopupView::Init() {
  BaseScenePopupView::Init();
  if (closeButton) closeButton->onClick.AddListener([this] { Hide(); });
}

void BaseOfferPopupView::Visit(platform::content::FieldVisitor& v) {
  BaseScenePopupView::Visit(v);
  v.Field("closeButton", closeButton);
  v.Field("offerPanel", offerPanel);
}

}  // namespace monetisation
