/*
 * Ties the context to the view registry of its root's world and handles launch, system pause and
 * quit.
 */
#include "app/MainContext.h"

#include "analytics/EventsManager.h"
#include "app/MainContextRoot.h"
#include "platform/core/World.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/ViewRegistry.h"
#include "shared/Signals.h"

namespace app {

// The base is built before view_ is set, so the registry is taken from the parameter.
MainContext::MainContext(MainContextRoot& view, OptionsRoot* optionsRootArg)
    : platform::ioc::Context(view.world().Facility<platform::ioc::ViewRegistry>()),
      view_(view),
      optionsRoot(optionsRootArg) {}

MainContext::~MainContext() = default;

// BindCommands ties StartSignal to StartCommand, so MapBindings must have run before this
// dispatch.
void MainContext::Launch() { injector().Get<shared::StartSignal>()->Dispatch(); }

void MainContext::SetPause(bool) { injector().Get<shared::SetPauseGameSignal>(); }

void MainContext::LogAppQuit() {
  // A context that failed to start has no working services to ask.
  if (failed()) return;
  if (auto* events = injector().Get<analytics::EventsManager>()) events->LogAppQuit();
}

}  // namespace app
