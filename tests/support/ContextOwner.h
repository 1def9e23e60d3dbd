// The object a test context's services run their routines on (the main scene's root plays
// this part in the game).
#pragma once

#include "platform/core/Component.h"
#include "shared/IContextObject.h"

namespace test_support {

class ContextOwner : public platform::core::Component, public shared::IContextObject {
 public:
  platform::core::GameObject& ContextObject() override { return gameObject(); }
};

}  // namespace test_support
