// A mediator that knows its view's type: `class PlayerCampMediator : public
// platform::ioc::MediatorOf<PlayerCampView>`. The context sets `view` before Inject and
// OnRegister; a mediator bound to a derived view class gets that view through this pointer.
#pragma once

#include "platform/ioc/Mediator.h"

namespace platform::ioc {

template <class V>
class MediatorOf : public Mediator {
 public:
  V* view = nullptr;
};

}  // namespace platform::ioc
