// The behaviour half of a view: created and injected by the context when its view
// registers, OnRegister then; OnRemove when the view goes away, after which it is destroyed.
// Listeners added through `connections` are removed with it. Derive from MediatorOf<V>.
#pragma once

#include "platform/ioc/Connections.h"

namespace platform::ioc {

class Mediator {
 public:
  Mediator() = default;
  virtual ~Mediator() = default;
  Mediator(const Mediator&) = delete;
  Mediator& operator=(const Mediator&) = delete;

  virtual void OnRegister() {}
  virtual void OnRemove() {}

 protected:
  Connections connections;
};

}  // namespace platform::ioc
