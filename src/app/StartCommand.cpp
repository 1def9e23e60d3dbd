#include "app/StartCommand.h"

#include "app/ContainerBridge.h"
#include "app/CoroutineExecutor.h"
#include "app/Signals.h"
#include "platform/ioc/Injector.h"
#include "player/FxPool.h"

namespace app {

void StartCommand::Inject(platform::ioc::Injector& in) {
  in(coroutineExecutor);
  in(containerBridge);
  in(fxPool);
  in(checkAnyStartMessagesToShowSignal);
}

// The order matters: the save is read before anything asks for progress, pools exist before
// states spawn enemies, and the remote configuration bridge starts after the ads manager.
void StartCommand::Execute() {
  if (fxPool) fxPool->Init();
  if (containerBridge) containerBridge->Init();
  if (checkAnyStartMessagesToShowSignal) checkAnyStartMessagesToShowSignal->Dispatch();
}

}  // namespace app
