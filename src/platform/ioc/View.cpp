#include "platform/ioc/View.h"

#include "platform/core/World.h"
#include "platform/ioc/ViewRegistry.h"

namespace platform::ioc {

View::~View() {
  // Only reached with a registry when the component was freed without OnDestroy.
  if (registry_) registry_->Unregister(*this);
}

void View::Awake() {
  OnViewAwake();
  if (auto* registry = world().Facility<ViewRegistry>()) registry->Register(*this);
}

void View::OnDestroy() {
  if (registry_) registry_->Unregister(*this);
  OnViewDestroy();
}

}  // namespace platform::ioc
