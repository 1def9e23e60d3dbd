#include "platform/ioc/ViewRegistry.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/ioc/MediationBinder.h"
#include "platform/ioc/View.h"

namespace platform::ioc {

ViewRegistry::~ViewRegistry() {
  if (binder_) Detach(*binder_);
  for (View* v : views_) v->registry_ = nullptr;
}

void ViewRegistry::Register(View& view) {
  if (!views_.insert(&view).second) return;
  view.registry_ = this;
  if (binder_ && !draining_)
    binder_->OnViewRegistered(view);
  else
    waiting_.push_back(&view);
}

void ViewRegistry::Unregister(View& view) {
  if (views_.erase(&view) == 0) return;
  view.registry_ = nullptr;
  auto it = std::find(waiting_.begin(), waiting_.end(), &view);
  if (it != waiting_.end()) {
    waiting_.erase(it);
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
  draining_ = true;
  while (binder_ == &binder && !waiting_.empty()) {
    View* v = waiting_.front();
    waiting_.pop_front();
    binder.OnViewRegistered(*v);
  }
  draining_ = false;
}

void ViewRegistry::Detach(MediationBinder& binder) {
  if (binder_ != &binder) return;
  binder_ = nullptr;
  binder.registry_ = nullptr;
  binder.RemoveAll();
}

}  // namespace platform::ioc
