/*
 * Gathers panels of different kinds into one IOffer list, so that the mediator can search, reset
 * and hear them alike. Empty content slots are left out, so the list holds no null.
 */
#include "monetisation/ShopPopupView.h"

#include "monetisation/BaseNoStoreOffer.h"
#include "monetisation/OrderOffer.h"
#include "platform/content/FieldVisitor.h"
#include "platform/ui/Button.h"

namespace monetisation {

void ShopPopupView::Init() {
  BaseScenePopupView::Init();
  if (closeButton) closeButton->onClick.AddListener([this] { OnCloseButtonClick.Dispatch(); });
}

// Meant to run once per view: clear() empties the list but does not take back the timer listeners,
// so a second call would forward each countdown end twice.
void ShopPopupView::InitOffers() {
  offers.clear();
  for (const ShopOfferGroupInfo& group : offerGroups)
    for (BaseOffer* panel : group.Offers)
      if (panel) offers.push_back(panel);
  for (BaseNoStoreOffer* panel : noStoreOffers)
    if (panel) offers.push_back(panel);
  if (orderOffer) offers.push_back(orderOffer);
  for (IOffer* panel : offers) panel->OnTimerEnd().AddListener([this](IOffer* p) { OnOfferTimerEnd.Dispatch(p); });
}

void ShopPopupView::ResetOffers() {
  for (IOffer* panel : offers) panel->Reset();
}

void ShopPopupView::Visit(platform::content::FieldVisitor& v) {
  BaseScenePopupView::Visit(v);
  v.Field("orderOffer", orderOffer);
  v.Field("offerGroups", offerGroups);
  v.Field("noStoreOffers", noStoreOffers);
  v.Field("closeButton", closeButton);
}

}  // namespace monetisation
