// Dresses the soldier in the skin the save says he wears, at start and whenever the player's
// stats change (an offer's skin item sends that). An unknown skin id is logged once and the
// default uniform stays.
#pragma once

#include <string>

#include "platform/ioc/Mediator.h"
#include "player/soldier/SoldierSkinView.h"

namespace platform::ioc {
class Injector;
}
namespace data {
class DataManager;
}
namespace shared {
struct PlayerStatsUpdatedSignal;
}

namespace player {

class SoldierSkinMediator : public platform::ioc::Mediator {
 public:
  SoldierSkinView* view = nullptr;

  void Inject(platform::ioc::Injector& in);
  void OnRegister() override;

 private:
  void UpdateSkin();

  data::DataManager* dataManager = nullptr;
  shared::PlayerStatsUpdatedSignal* playerStatsUpdatedSignal = nullptr;
  std::string reported;
};

}  // namespace player
