// Records of offers, inner offers, the offer popup order and the rewarded coins button's
// per-state ranges. They come from the scene and, as JSON lists, from remote values.
#pragma once

#include <string>
#include <vector>

#include "data/SimpleVectors.h"
#include "platform/content/FieldVisitor.h"
#include "shared/SharedEnums.h"

namespace data {

// Ties a range and an increment to a state by the text of its id. Nothing here orders the range or
// looks the id up, so users get both just as the data gives them.
struct CoinsButtonStateInfo {
  std::string StateId;
  SimpleVector2Int CoinsMinMaxRange;
  int StateIncrement = 0;
  void Visit(platform::content::FieldVisitor& v) {
    v.Field("StateId", StateId);
    v.Field("CoinsMinMaxRange", CoinsMinMaxRange);
    v.Field("StateIncrement", StateIncrement);
  }
};

// Nested in ItemData, whose Visit reads these two fields as one group under "VisualInfo".
struct ItemVisualInfo {
  std::string Icon;  // sprite name
  std::string Description;
  void Visit(platform::content::FieldVisitor& v) {
    v.Field("Icon", Icon);
    v.Field("Description", Description);
  }
};

// The offers below hold ItemData by value, so an object of a derived class put in their lists is
// cut down to this base and loses its own ValueAmount.
class ItemData {
 public:
  shared::ItemType Type = shared::ItemType::Weapon;
  std::string ItemInfo;
  ItemVisualInfo VisualInfo;
  virtual ~ItemData() = default;
  // A derived class can compute its value here, while Visit still reads the plain Amount; an
  // override changes what users get, not what is loaded.
  virtual int ValueAmount() const { return Amount; }
  void SetAmount(int amount) { Amount = amount; }
  void Visit(platform::content::FieldVisitor& v) {
    v.Field("Type", Type);
    v.Field("ItemInfo", ItemInfo);
    v.Field("Amount", Amount);
    v.Field("VisualInfo", VisualInfo);
  }

 protected:
  int Amount = 0;
};

// Carries two sides, buyer and non-buyer, each with its own product id and items. The record does
// not choose between them; its user does.
struct OfferData {
  std::string Id;
  std::string BuyerProductId;
  std::string NonBuyerProductId;
  std::vector<ItemData> BuyerItems;
  std::vector<ItemData> NonBuyerItems;
  bool ShowOnce = false;
  // Starts true, as WithSale does and ShowOnce does not; an entry that fails to supply the field
  // keeps this value.
  bool PurchaseOnce = true;
  float ShowingSeconds = 0;
  float CooldownIfBoughtSeconds = 0;
  bool WithSale = true;
  std::string SaleAmountText;
  std::string LastPriceText;
  void Visit(platform::content::FieldVisitor& v) {
    v.Field("Id", Id);
    v.Field("BuyerProductId", BuyerProductId);
    v.Field("NonBuyerProductId", NonBuyerProductId);
    v.Field("BuyerItems", BuyerItems);
    v.Field("NonBuyerItems", NonBuyerItems);
    v.Field("ShowOnce", ShowOnce);
    v.Field("PurchaseOnce", PurchaseOnce);
    v.Field("ShowingSeconds", ShowingSeconds);
    v.Field("CooldownIfBoughtSeconds", CooldownIfBoughtSeconds);
    v.Field("WithSale", WithSale);
    v.Field("SaleAmountText", SaleAmountText);
    v.Field("LastPriceText", LastPriceText);
  }
};

struct InnerItemData {
  shared::CurrencyType Type = shared::CurrencyType::Soft;
  int CurrencyAmount = 0;
  int CurrencyPrice = 0;
  void Visit(platform::content::FieldVisitor& v) {
    v.Field("Type", Type);
    v.Field("CurrencyAmount", CurrencyAmount);
    v.Field("CurrencyPrice", CurrencyPrice);
  }
};

// Both sides have their own currency type, amount and price, so one offer id can cost and give
// different things to the two groups.
struct InnerOfferData {
  std::string Id;
  InnerItemData BuyerItem;
  InnerItemData NonBuyerItem;
  float CooldownIfBoughtSeconds = 0;
  void Visit(platform::content::FieldVisitor& v) {
    v.Field("Id", Id);
    v.Field("BuyerItem", BuyerItem);
    v.Field("NonBuyerItem", NonBuyerItem);
    v.Field("CooldownIfBoughtSeconds", CooldownIfBoughtSeconds);
  }
};

struct PopupOrderData {
  std::string OfferId;
  // The member and its key share this spelling, and existing data is matched by the key, so the
  // text in Visit must not be respelled alone.
  shared::SceneViewType OceneViewType = shared::SceneViewType::StarterPackPopup;
  std::vector<shared::ShowingOrderPopupCase> ShowingCases;
  void Visit(platform::content::FieldVisitor& v) {
    v.Field("OfferId", OfferId);
    v.Field("OceneViewType", OceneViewType);
    v.Field("ShowingCases", ShowingCases);
  }
};

}  // namespace data
