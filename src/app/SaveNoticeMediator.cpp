/*
 * Passes the load notice's text to the view on registration; an empty text shows nothing.
 */
#include "app/SaveNoticeMediator.h"

#include "data/DataManager.h"
#include "platform/ioc/Injector.h"

namespace app {

void SaveNoticeMediator::Inject(platform::ioc::Injector& in) { in(dataManager); }

void SaveNoticeMediator::OnRegister() {
  if (view) view->Show(dataManager->LoadNotice().PlayerMessage());
}

}  // namespace app
