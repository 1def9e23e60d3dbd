/*
 * Dispatches one signal once the remote configuration is ready: at once from Init's coroutine, or
 * later from a listener it leaves behind.
 */
#include "app/ContainerBridge.h"

#include "platform/ioc/Injector.h"
#include "platform/sdk/IRemoteConfig.h"
#include "shared/CoroutineExecutor.h"
#include "shared/Signals.h"

namespace app {

// A listener still waiting holds a pointer to this bridge, so it must go first; zero means none.
ContainerBridge::~ContainerBridge() {
  if (remoteConfig && readyListener) remoteConfig->RemoveReadyListener(readyListener);
}

void ContainerBridge::Inject(platform::ioc::Injector& in) {
  in(coroutineExecutor);
  in(processRemoteConfigInitedSignal);
  // Without a remote configuration service every value stays local.
  in.Optional(remoteConfig);
}

void ContainerBridge::Init() {
  // The bridge is a parameter, not a capture, because parameters are copied into the coroutine's
  // frame while captures die with the lambda.
  coroutineExecutor->StartCoroutine([](ContainerBridge* self) -> platform::routines::Routine {
    if (!self->remoteConfig) co_return;
    if (self->remoteConfig->IsReady()) {
      self->Dispatch();
      co_return;
    }
    self->readyListener = self->remoteConfig->AddReadyListener([self] {
      self->remoteConfig->RemoveReadyListener(self->readyListener);
      self->readyListener = 0;
      self->Dispatch();
    });
  }(this));
}

void ContainerBridge::Dispatch() {
  if (dispatched) return;
  dispatched = true;
  processRemoteConfigInitedSignal->Dispatch();
}

}  // namespace app
