/*
 * Holds back the signal that starts the upgrade tutorial until no popup is queued or on screen,
 * waiting in a coroutine that outlasts Execute.
 */
#include "tutorials/ShowUpgradeTutorialCommand.h"

#include "platform/ioc/Injector.h"
#include "platform/routines/Wait.h"
#include "shared/CoroutineExecutor.h"
#include "shared/Signals.h"
#include "shared/popups/IViewsManager.h"

namespace tutorials {

void ShowUpgradeTutorialCommand::Inject(platform::ioc::Injector& in) {
  in(viewsManager);
  in(coroutineExecutor);
  in(startUpgradeTutorialSignal);
}

void ShowUpgradeTutorialCommand::Execute() {
  // The coroutine still uses this command's members after Execute returns, so it is retained first
  // and released only after the dispatch.
  Retain();
  coroutineExecutor->StartCoroutine(WaitForPopupsAndStart());
}

platform::routines::Routine ShowUpgradeTutorialCommand::WaitForPopupsAndStart() {
  shared::IViewsManager* views = viewsManager;
  co_await platform::routines::WaitUntil([views] { return !views->HasDialogPopups(); });
  startUpgradeTutorialSignal->Dispatch();
  Release();
}

}  // namespace tutorials
