/*
 * Clears the lose and win flags, swaps the camp bodies and cameras back, and dispatches the kill
 * signal last, so that its listeners already find the game going again. The model and the options
 * are each optional: a missing one skips only its own part.
 */
#include "player/camp/ReviveBaseCommand.h"

#include "data/CommonOptions.h"
#include "data/IGameModel.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/Injector.h"
#include "shared/Signals.h"

namespace player {

void ReviveBaseCommand::Inject(platform::ioc::Injector& in) {
  in(gameModel);
  in(commonOptions);
  in(killAllEnemiesSignal);
}

void ReviveBaseCommand::Execute() {
  if (gameModel) {
    gameModel->SetIsLevelLose(false);
    gameModel->SetIsLevelWin(false);
    gameModel->SetIsGameGoing(true);
  }
  if (commonOptions) {
    if (commonOptions->CampBody) commonOptions->CampBody->SetActive(true);
    if (commonOptions->DestroyedCampBody) commonOptions->DestroyedCampBody->SetActive(false);
    if (commonOptions->CampVirtualCamera) commonOptions->CampVirtualCamera->SetActive(false);
    if (commonOptions->PlayerVirtualCamera) commonOptions->PlayerVirtualCamera->SetActive(true);
  }
  killAllEnemiesSignal->Dispatch();
}

}  // namespace player
