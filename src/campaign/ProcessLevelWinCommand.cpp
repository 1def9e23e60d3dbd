/*
 * Passes the win on to the analytics manager, which Inject must have supplied before Execute runs.
 */
#include "campaign/ProcessLevelWinCommand.h"

#include "analytics/EventsManager.h"
#include "platform/ioc/Injector.h"

namespace campaign {

void ProcessLevelWinCommand::Inject(platform::ioc::Injector& in) { in(eventsManager); }

void ProcessLevelWinCommand::Execute() { eventsManager->LogLevelWin(); }

}  // namespace campaign
