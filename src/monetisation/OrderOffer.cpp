/*
 * Extends the plain offer panel with one content field and a search for the first weapon among the
 * offer's items.
 */
#include "monetisation/OrderOffer.h"

#include "data/OfferRecords.h"
#include "monetisation/BaseOfferItem.h"
#include "platform/content/FieldVisitor.h"

namespace monetisation {

void OrderOffer::Visit(platform::content::FieldVisitor& v) {
  BaseOffer::Visit(v);
  v.Field("bigWeaponIcon", bigWeaponIcon);
}

// Stops at the first weapon, so later ones are ignored; without a weapon bigWeaponIcon is left as
// it was.
void OrderOffer::FillExtras(const std::vector<data::ItemData>& items) {
  for (const data::ItemData& item : items)
    if (item.Type == shared::ItemType::Weapon) {
      ShowNamedChild(bigWeaponIcon, item.VisualInfo.Icon);
      return;
    }
}

}  // namespace monetisation
