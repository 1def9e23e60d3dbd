/*
 * Fills a panel from an offer record and turns button taps and the end of the countdown into
 * signals. UpdateOffer is the main path: it connects the listeners, stores the id and the record,
 * picks the buyer or non-buyer items, fills the slots, and then either hides the panel or sets its
 * texts, bodies and countdown. The buy listener reads the id at the moment of the tap, so a panel
 * refilled for another offer reports the current one. The record is kept by pointer and must
 * outlive its use through Info.
 */
#include "monetisation/BaseOffer.h"

#include "data/OfferRecords.h"
#include "monetisation/BaseOfferItem.h"
#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shared/Debugger.h"

namespace monetisation {

namespace {
const char* ItemTypeName(shared::ItemType type) {
  switch (type) {
    case shared::ItemType::Weapon:
      return "Weapon";
    case shared::ItemType::Currency_Soft:
      return "Currency_Soft";
    case shared::ItemType::Currency_Hard:
      return "Currency_Hard";
    case shared::ItemType::NoAds:
      return "NoAds";
    case shared::ItemType::Skin:
      return "Skin";
    case shared::ItemType::Drone:
      return "Drone";
  }
  return "?";
}
}  // namespace

void BaseOffer::Visit(platform::content::FieldVisitor& v) {
  v.Field("id", id);
  v.Field("purchaseButton", purchaseButton);
  v.Field("activeBody", activeBody);
  v.Field("unactiveBody", unactiveBody);
  v.Field("timerText", timerText);
  v.Field("saleText", saleText);
  v.Field("lastPriceText", lastPriceText);
  v.Field("priceText", priceText);
  v.Field("itemPanels", itemPanels);
  v.Field("hideUnusedSlots", hideUnusedSlots);
}

void BaseOffer::Start() { Wire(); }

// Start and UpdateOffer both come here, in whichever order they run; the flag keeps the listeners
// from being added twice, which would raise each signal twice.
void BaseOffer::Wire() {
  if (wired) return;
  wired = true;
  if (timerText) timerText->TimerEndSignal.AddListener([this] { timerEnd.Dispatch(this); });
  if (purchaseButton) purchaseButton->onClick.AddListener([this] { OnBuyClick.Dispatch(id); });
}

platform::core::GameObject* BaseOffer::AnchorPoint() {
  return purchaseButton ? &purchaseButton->gameObject() : &gameObject();
}

void BaseOffer::UpdateOffer(const data::OfferData& offer, bool buyer, bool isLocked, const data::DateTime& timerDate,
                            TimerText::Clock clock) {
  Wire();
  id = offer.Id;
  info = &offer;
  isBuyer = buyer;
  const auto& items = buyer ? offer.BuyerItems : offer.NonBuyerItems;
  InitItems(items);
  FillExtras(items);
  // A locked offer that is shown once or bought once hides its whole panel; another locked offer
  // stays visible with the greyed body.
  if (isLocked && (offer.ShowOnce || offer.PurchaseOnce)) {
    SetShown(false);
    return;
  }
  if (saleText) saleText->text = offer.SaleAmountText;
  if (lastPriceText) lastPriceText->text = offer.LastPriceText;
  if (activeBody) activeBody->SetActive(!isLocked);
  if (unactiveBody) unactiveBody->SetActive(isLocked);
  if (timerText) {
    // Ends the countdown of an earlier fill before the new one starts.
    timerText->StopTimer();
    timerText->StartTimer(timerDate, std::move(clock));
  }
}

// Each slot takes at most one item, and the first free slot of the item's type wins. With slots
// Soft, Weapon, Soft, two soft items go to slots 0 and 2, and a third is only logged as an error.
void BaseOffer::InitItems(const std::vector<data::ItemData>& items) {
  std::vector<bool> used(itemPanels.size(), false);
  for (const data::ItemData& item : items) {
    bool filled = false;
    for (size_t i = 0; i < itemPanels.size() && !filled; ++i) {
      if (used[i] || !itemPanels[i] || itemPanels[i]->type != item.Type) continue;
      used[i] = true;
      itemPanels[i]->Fill(item);
      filled = true;
    }
    if (!filled)
      shared::Debugger::LogError(std::string("BaseOffer -> InitItems -> No panel of type: ") + ItemTypeName(item.Type) +
                                 " (offer " + id + ")");
  }
  if (hideUnusedSlots)
    for (size_t i = 0; i < itemPanels.size(); ++i)
      if (itemPanels[i]) itemPanels[i]->gameObject().SetActive(used[i]);
}

void BaseOffer::SetPriceText(const std::string& text) {
  if (priceText) priceText->text = text;
}

void BaseOffer::SetShown(bool shown) { gameObject().SetActive(shown); }

void BaseOffer::Reset() {
  if (timerText) timerText->StopTimer();
}

}  // namespace monetisation
