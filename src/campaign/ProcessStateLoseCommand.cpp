#include "campaign/ProcessStateLoseCommand.h"

#include "analytics/EventsManager.h"
#include "campaign/StatesManager.h"
#include "platform/ioc/Injector.h"

namespace campaign {

void ProcessStateLoseCommand::Inject(platform::ioc::Injector& in) {
  in(statesManager);
  in(eventsManager);
}

void ProcessStateLoseCommand::Execute() {
  // Before the reload, which forgets the level's start time.
  eventsManager->LogLevelFail();
  statesManager->ProcessCurrentStateLose();
}

}  // namespace campaign
