// Base of every view component. On Awake it registers with the world's ViewRegistry (when
// there is one), which gives it a mediator once a context is attached; on OnDestroy the
// mediator is removed. Awake and OnDestroy are sealed so no view can forget that: put the
// view's own set-up in OnViewAwake (runs before the mediator's OnRegister) and its clean-up
// in OnViewDestroy (runs after the mediator's OnRemove). A view class with a mediation row
// that declares `void Inject(platform::ioc::Injector& in)` gets its services there when it
// registers, before its mediator's OnRegister; until then (OnViewAwake, a view outside any
// context) those fields are null.
#pragma once

#include "platform/core/Component.h"

namespace platform::ioc {

class ViewRegistry;

class View : public core::Component {
 public:
  ~View() override;

  void Awake() final;
  void OnDestroy() final;

  // True while the view is known to a registry (it may still wait for a context).
  bool registered() const { return registry_ != nullptr; }

 protected:
  virtual void OnViewAwake() {}
  virtual void OnViewDestroy() {}

 private:
  friend class ViewRegistry;
  ViewRegistry* registry_ = nullptr;
};

}  // namespace platform::ioc
