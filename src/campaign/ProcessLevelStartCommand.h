// Runs on the first press of the play button in a load of the main scene: play is going.
#pragma once

#include "platform/ioc/Command.h"

namespace platform::ioc {
class Injector;
}
namespace data {
class IGameModel;
}

namespace campaign {

class ProcessLevelStartCommand : public platform::ioc::Command {
 public:
  void Inject(platform::ioc::Injector& in);
  void Execute() override;

 private:
  data::IGameModel* gameModel = nullptr;
};

}  // namespace campaign
