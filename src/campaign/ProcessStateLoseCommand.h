// Runs when the player declines the revive in the lose popup: logs the level-fail event,
// then lets the campaign save and reload the game.
#pragma once

#include "platform/ioc/Command.h"

namespace platform::ioc {
class Injector;
}

namespace analytics {
class EventsManager;
}

namespace campaign {

class StatesManager;

class ProcessStateLoseCommand : public platform::ioc::Command {
 public:
  void Inject(platform::ioc::Injector& in);
  void Execute() override;

 private:
  StatesManager* statesManager = nullptr;
  analytics::EventsManager* eventsManager = nullptr;
};

}  // namespace campaign
