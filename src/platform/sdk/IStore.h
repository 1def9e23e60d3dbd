// The store platform as the game sees it: products by id with their price texts, a purchase
// that the platform confirms with the player and answers later, and the products the player
// already owns (restored at start). Nothing but OnPurchaseFinished says how a purchase ended.
#pragma once

#include <string>

#include "platform/ioc/Signal.h"

namespace platform::sdk {

enum class PurchaseResult { Purchased = 0, Cancelled = 1, Failed = 2 };

class IStore {
 public:
  // The product and how its purchase ended.
  using PurchaseFinishedEvent = ioc::Signal<std::string, PurchaseResult>;

  virtual ~IStore() = default;

  virtual bool HasProduct(const std::string& productId) const = 0;
  // The price as the store shows it ("$4.99"); empty for an unknown product.
  virtual std::string PriceText(const std::string& productId) const = 0;
  // Asks the player to confirm; OnPurchaseFinished follows. While one purchase is open a second
  // is refused with Failed at once, so a double tap can never buy twice.
  virtual void Purchase(const std::string& productId) = 0;
  virtual bool IsPurchasing() const = 0;
  // A product that is bought once and kept (no-ads) and was bought on this device.
  virtual bool IsOwned(const std::string& productId) const = 0;

  virtual PurchaseFinishedEvent& OnPurchaseFinished() = 0;
};

const char* PurchaseResultName(PurchaseResult result);

}  // namespace platform::sdk
