#include "campaign/ProcessLevelWinCommand.h"

namespace campaign {

// The one place of the level-win analytics event (EventsManager::LogLevelWin), which the
// command takes through an Inject(Injector&) once the analytics service exists.
void ProcessLevelWinCommand::Execute() {}

}  // namespace campaign
