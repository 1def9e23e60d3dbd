// Keeps the level bar on the experience total: refreshed on every experience change, hidden
// while the shop is open and shown again when it closes.
#pragma once

#include "platform/ioc/MediatorOf.h"
#include "progression/PlayerXpBarView.h"

namespace platform::ioc {
class Injector;
}
namespace shared {
struct HideShopPopupSignal;
struct PlayerXpUpdatedSignal;
struct ShowShopPopupSignal;
}  // namespace shared
namespace data {
class DataManager;
}

namespace progression {

class StatsHelper;

class PlayerXpBarMediator : public platform::ioc::MediatorOf<PlayerXpBarView> {
 public:
  void Inject(platform::ioc::Injector& in);
  void OnRegister() override;

 private:
  void UpdateBar();

  data::DataManager* dataManager = nullptr;
  StatsHelper* statsHelper = nullptr;
  shared::PlayerXpUpdatedSignal* playerXpUpdatedSignal = nullptr;
  shared::ShowShopPopupSignal* showShopPopupSignal = nullptr;
  shared::HideShopPopupSignal* hideShopPopupSignal = nullptr;
};

}  // namespace progression
