// Put beside an effect component on a one-off effect template (the explosion): when the
// copy first runs it plays the effect and destroys the object after the effect's play
// time, so whoever spawns it need not keep it.
#pragma once

#include "platform/core/Component.h"

namespace player {

class SelfDestroyingFx : public platform::core::Component {
 public:
  void Start() override;
};

}  // namespace player
