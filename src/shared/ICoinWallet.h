// The soft balance as the pay spots see it: read it, take a batch. The currency manager is
// the only owner of balances; the application binds an adapter over it to this interface so
// that player/ does not depend on economy/.
#pragma once

namespace shared {

class ICoinWallet {
 public:
  virtual ~ICoinWallet() = default;

  virtual int SoftBalance() const = 0;
  virtual void RemoveSoft(int amount) = 0;
};

}  // namespace shared
