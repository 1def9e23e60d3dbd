// Runs on the first state win in a load of the main scene (bound once): the level-win
// analytics event. Later wins before the next load reach only the signal's listeners.
#pragma once

#include "platform/ioc/Command.h"

namespace platform::ioc {
class Injector;
}
namespace analytics {
class EventsManager;
}

namespace campaign {

class ProcessLevelWinCommand : public platform::ioc::Command {
 public:
  void Inject(platform::ioc::Injector& in);
  void Execute() override;

 private:
  analytics::EventsManager* eventsManager = nullptr;
};

}  // namespace campaign
