/*
 * Enabling points the device's listener at this transform, replacing the previous target;
 * disabling clears it.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioDevice.h"
#include "platform/core/World.h"

namespace platform::audio {

void AudioListener::OnEnable() {
  if (auto* device = world().Facility<AudioDevice>()) device->SetListenerTarget(&transform());
}

void AudioListener::OnDisable() {
  auto* device = world().Facility<AudioDevice>();
  // Another listener may have taken over since, and its target must survive this one being
  // disabled.
  if (device && device->listenerTarget() == &transform()) device->SetListenerTarget(nullptr);
}

}  // namespace platform::audio
