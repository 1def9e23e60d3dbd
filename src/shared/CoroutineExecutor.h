// Runs timed routines for services and commands, which are not scene objects themselves:
// the routines belong to the context's root object and end with the main scene.
#pragma once

#include "platform/routines/RoutineRunner.h"

namespace platform::ioc {
class Injector;
}

namespace shared {

class IContextObject;

class CoroutineExecutor {
 public:
  void Inject(platform::ioc::Injector& in);

  platform::routines::RoutineHandle StartCoroutine(platform::routines::Routine routine);
  void StopCoroutine(platform::routines::RoutineHandle handle);
  bool IsRunning(platform::routines::RoutineHandle handle) const;

 private:
  IContextObject* ContextView = nullptr;
  platform::routines::RoutineRunner* runner = nullptr;
};

}  // namespace shared
