#include "campaign/ProcessStateLoseCommand.h"

#include "campaign/StatesManager.h"
#include "platform/ioc/Injector.h"

namespace campaign {

// The analytics service (EventsManager) joins these fields once it exists.
void ProcessStateLoseCommand::Inject(platform::ioc::Injector& in) { in(statesManager); }

void ProcessStateLoseCommand::Execute() {
  // The level-fail analytics event goes first, here: eventsManager->LogLevelFail().
  if (statesManager) statesManager->ProcessCurrentStateLose();
}

}  // namespace campaign
