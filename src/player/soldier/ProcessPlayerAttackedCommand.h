// The first enemy hit on the soldier in a load of the main scene (a once binding) explains,
// until the player has seen it one time, that walking into enemies hurts: the avoid-collision
// dialog. The popup itself records that it was shown.
#pragma once

#include "platform/ioc/Command.h"

namespace platform::ioc {
class Injector;
}
namespace data {
class DataManager;
}
namespace shared {
class IViewsManager;
}

namespace player {

class ProcessPlayerAttackedCommand : public platform::ioc::Command {
 public:
  void Inject(platform::ioc::Injector& in);
  void Execute() override;

 private:
  data::DataManager* dataManager = nullptr;
  shared::IViewsManager* viewsManager = nullptr;
};

}  // namespace player
