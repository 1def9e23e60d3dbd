#include "player/soldier/ProcessPlayerAttackedCommand.h"

#include "data/DataManager.h"
#include "platform/ioc/Injector.h"
#include "shared/Debugger.h"

namespace player {

void ProcessPlayerAttackedCommand::Inject(platform::ioc::Injector& in) { in(dataManager); }

void ProcessPlayerAttackedCommand::Execute() {
  const data::SaveInfo* save = dataManager ? dataManager->SaveInfo() : nullptr;
  if (!save || save->AvoidCollisionPopupShown) return;
  // ViewsManager shows the dialog SceneViewType::AvoidCollisionPopup (6) here once it exists.
  shared::Debugger::Log("ProcessPlayerAttackedCommand -> Show the avoid-collision popup");
}

}  // namespace player
