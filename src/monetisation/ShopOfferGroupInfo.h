// One group of the shop's offer panels, with how the shop refreshes it.
#pragma once

#include <vector>

#include "monetisation/BaseOffer.h"
#include "platform/content/FieldVisitor.h"

namespace monetisation {

enum class ShopOfferGroupType { AlwaysShowing = 0, HardCurrency = 1, Daily = 2 };

struct ShopOfferGroupInfo {
  ShopOfferGroupType Type = ShopOfferGroupType::AlwaysShowing;
  std::vector<BaseOffer*> Offers;
  void Visit(platform::content::FieldVisitor& v) {
    v.Field("Type", Type);
    v.Field("Offers", Offers);
  }
};

}  // namespace monetisation
