#include "platform/ioc/Context.h"

#include "platform/core/Log.h"
#include "platform/ioc/ViewRegistry.h"

namespace platform::ioc {

Context::Context(ViewRegistry* registry) : registry_(registry) {}

Context::~Context() {
  // Mediators first: their OnRemove still finds the signals and services alive.
  mediation.Detach();
}

bool Context::Start() {
  if (started_) {
    core::Log::Warning("Context -> Start called twice");
    return !failed_;
  }
  started_ = true;
  const size_t missingBefore = injector_.MissingCount();
  MapBindings();
  // The game starts (its start command reads the save and initialises the services) before
  // the views waiting in the scene get their mediators, so mediators see a started game.
  Launch();
  if (registry_) registry_->Attach(mediation);
  failed_ = injector_.MissingCount() > missingBefore;
  return !failed_;
}

}  // namespace platform::ioc
