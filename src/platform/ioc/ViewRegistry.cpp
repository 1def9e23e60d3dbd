/*
 * Pairs views with the attached binder, and queues them while there is none. A known view is
 * either still waiting or was handed to a binder, which decides how Unregister treats it. Views
 * handed over once are not queued again when their binder detaches.
 */
#include "platform/ioc/ViewRegistry.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/ioc/MediationBinder.h"
#include "platform/ioc/View.h"

namespace platform::ioc {

ViewRegistry::~ViewRegistry() {
  if (binder_) Detach(*binder_);
  for (View* v : views) v->registry_ = nullptr;
}

void ViewRegistry::Register(View& view) {
  if (!views.insert(&view).second) return;
  view.registry_ = this;
  if (binder_ && !draining)
    binder_->OnViewRegistered(view);
  else
    waiting.push_back(&view);
}

void ViewRegistry::Unregister(View& view) {
  if (views.erase(&view) == 0) return;
  view.registry_ = nullptr;
  auto it = std::find(waiting.begin(), waiting.end(), &view);
  if (it != waiting.end()) {
    // Still waiting means no binder has received the view, so there is no mediator to remove.
    waiting.erase(it);
    return;
  }
  if (binder_) binder_->OnViewRemoved(view);
}

void ViewRegistry::Attach(MediationBinder& binder) {
  if (binder_ == &binder) return;
  if (binder_) {
    core::Log::Warning("ViewRegistry -> A context was still attached; it is replaced");
    Detach(*binder_);
  }
  binder_ = &binder;
  binder.registry_ = this;
  // Mediators made here may create views: they queue behind the waiting ones, keeping order.
  draining = true;
  // The binder is checked again each round because an OnRegister may detach it; the remaining
  // views then keep waiting.
  while (binder_ == &binder && !waiting.empty()) {
    View* v = waiting.front();
    waiting.pop_front();
    binder.OnViewRegistered(*v);
  }
  draining = false;
}

void ViewRegistry::Detach(MediationBinder& binder) {
  if (binder_ != &binder) return;
  // Cleared first, so a view destroyed inside an OnRemove does not call back into this binder.
  binder_ = nullptr;
  binder.registry_ = nullptr;
  binder.RemoveAll();
}

}  // namespace platform::ioc
