/*
 * Passes routines to the injected runner with the context object as their owner, so callers need
 * no scene object of their own; Inject must run before the first start.
 */
#include "shared/CoroutineExecutor.h"

#include "platform/core/GameObject.h"
#include "platform/ioc/Injector.h"
#include "shared/Debugger.h"
#include "shared/IContextObject.h"

namespace shared {

void CoroutineExecutor::Inject(platform::ioc::Injector& in) {
  in(ContextView);
  in(runner);
}

platform::routines::RoutineHandle CoroutineExecutor::StartCoroutine(platform::routines::Routine routine) {
  if (!runner || !ContextView) {
    Debugger::LogError("CoroutineExecutor -> no routine runner or context object");
    // The caller gets a default handle, and the routine is dropped without being started.
    return {};
  }
  return runner->Start(&ContextView->ContextObject(), std::move(routine));
}

void CoroutineExecutor::StopCoroutine(platform::routines::RoutineHandle handle) {
  if (runner) runner->Stop(handle);
}

bool CoroutineExecutor::IsRunning(platform::routines::RoutineHandle handle) const {
  // Without a runner nothing can be running, so the answer is false.
  return runner && runner->IsRunning(handle);
}

}  // namespace shared
