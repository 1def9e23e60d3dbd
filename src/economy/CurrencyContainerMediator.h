// Banks a coin pile: a touch by the player (or the camp's truck) while the pile is unlocked
// sends its coins to the player's catch point, and every arriving coin adds its units to the
// balance (1, but more in a pile bigger than its coin objects); the last one saves, with the
// tutorial mark when it is the tutorial's pile. Coins already flying when the pile goes away
// (the scene reloading) are banked and saved at once, so a touched pile never loses money.
#pragma once

#include "economy/CurrencyContainerView.h"
#include "platform/ioc/MediatorOf.h"

namespace platform::ioc {
class Injector;
}
namespace data {
class DataManager;
class PlayerOptions;
}  // namespace data

namespace economy {

class CurrencyManager;

class CurrencyContainerMediator : public platform::ioc::MediatorOf<CurrencyContainerView> {
 public:
  void Inject(platform::ioc::Injector& in);
  void OnRegister() override;
  void OnRemove() override;

 private:
  void OnTouched(platform::core::GameObject* other);
  void OnCurrencyCollected(int amount, bool isLast);

  CurrencyManager* currencyManager = nullptr;
  data::PlayerOptions* playerOptions = nullptr;
  data::DataManager* dataManager = nullptr;
};

}  // namespace economy
