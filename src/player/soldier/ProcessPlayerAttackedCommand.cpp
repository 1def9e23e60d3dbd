/*
 * Opens the avoid-collision dialog unless the save says it was already shown; without a data
 * manager or a save it does nothing.
 */
#include "player/soldier/ProcessPlayerAttackedCommand.h"

#include "data/DataManager.h"
#include "platform/ioc/Injector.h"
#include "shared/popups/IViewsManager.h"

namespace player {

void ProcessPlayerAttackedCommand::Inject(platform::ioc::Injector& in) {
  in(dataManager);
  in(viewsManager);
}

void ProcessPlayerAttackedCommand::Execute() {
  const data::SaveInfo* save = dataManager ? dataManager->SaveInfo() : nullptr;
  if (!save || save->AvoidCollisionPopupShown) return;
  viewsManager->ShowDialogPopup(shared::SceneViewType::AvoidCollisionPopup);
}

}  // namespace player
