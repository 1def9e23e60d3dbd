// Marks the object the game is heard from (the main camera): while enabled, the world's
// AudioDevice places its listener at this object every frame.
#pragma once

#include "platform/core/Component.h"

namespace platform::audio {

class AudioListener : public core::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace platform::audio
