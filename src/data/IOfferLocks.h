// Refreshes the locks of taken offers against the clock; run whenever the save is completed
// at load or after a progress reset. The offers service implements it.
#pragma once

namespace data {

class IOfferLocks {
 public:
  virtual ~IOfferLocks() = default;
  virtual void UpdateLockedOffers() = 0;
};

}  // namespace data
