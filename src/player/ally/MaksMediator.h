// Shows the ally drone for a player who owns it (the save's DronePurchased, set by the drone
// offer) and starts it flying; an offer applied later (PlayerStatsUpdatedSignal) brings it
// in without a reload.
#pragma once

#include "platform/ioc/Mediator.h"
#include "player/ally/MaksView.h"

namespace data {
class DataManager;
}
namespace shared {
struct PlayerStatsUpdatedSignal;
}

namespace player {

class MaksMediator : public platform::ioc::Mediator {
 public:
  MaksView* view = nullptr;

  void Inject(platform::ioc::Injector& in);
  void OnRegister() override;
  void OnRemove() override;

 private:
  void Refresh();

  data::DataManager* dataManager = nullptr;
  shared::PlayerStatsUpdatedSignal* playerStatsUpdatedSignal = nullptr;
};

}  // namespace player
