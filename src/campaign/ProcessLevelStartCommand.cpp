/*
 * Marks the game as going on the injected model, and does nothing when there is no model.
 */
#include "campaign/ProcessLevelStartCommand.h"

#include "data/IGameModel.h"
#include "platform/ioc/Injector.h"

namespace campaign {

void ProcessLevelStartCommand::Inject(platform::ioc::Injector& in) { in(gameModel); }

void ProcessLevelStartCommand::Execute() {
  if (gameModel) gameModel->SetIsGameGoing(true);
}

}  // namespace campaign
