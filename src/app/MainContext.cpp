#include "app/MainContext.h"

#include "app/MainContextRoot.h"
#include "app/Signals.h"
#include "platform/core/World.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/ViewRegistry.h"

namespace app {

MainContext::MainContext(MainContextRoot& view, OptionsRoot* optionsRootArg)
    : platform::ioc::Context(view.world().Facility<platform::ioc::ViewRegistry>()),
      view_(view),
      optionsRoot(optionsRootArg) {}

void MainContext::Launch() {
  if (auto* start = injector().Get<StartSignal>()) start->Dispatch();
}

void MainContext::SetPause(bool) { injector().Get<SetPauseGameSignal>(); }

void MainContext::LogAppQuit() {}

}  // namespace app
