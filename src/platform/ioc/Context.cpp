#include "platform/ioc/Context.h"

#include "platform/core/Log.h"
#include "platform/ioc/ViewRegistry.h"

namespace platform::ioc {

Context::Context(ViewRegistry* registry) : registry_(registry) {}

Context::~Context() {
  // Mediators first: their OnRemove still finds the signals and services alive.
  mediation_.Detach();
}

void Context::Start() {
  if (started_) {
    core::Log::Warning("Context -> Start called twice");
    return;
  }
  started_ = true;
  MapBindings();
  if (registry_) registry_->Attach(mediation_);
  Launch();
}

}  // namespace platform::ioc
