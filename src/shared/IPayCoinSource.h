// Where the pay spots get the coin that flies from the soldier to what he pays for: the
// currency pools implement it, so that player/ does not depend on economy/. The coin is only
// a picture; the balance has already changed when it takes off.
#pragma once

namespace platform::core {
class GameObject;
}

namespace shared {

class IPayCoinSource {
 public:
  virtual ~IPayCoinSource() = default;

  // An idle soft coin, or null when there is none.
  virtual platform::core::GameObject* TakePayCoin() = 0;
  virtual void ReturnPayCoin(platform::core::GameObject& coin) = 0;
};

}  // namespace shared
