// A request for the one-off explosion effect: where it appears and which object it is
// placed under. A sender keeps one and refills it.
#pragma once

#include <glm/vec3.hpp>

namespace platform::core {
class Transform;
}

namespace shared {

struct SpawnExplosionFxModel {
  glm::vec3 SpawnPosition{0.f};
  platform::core::Transform* SpawnContainer = nullptr;

  SpawnExplosionFxModel() = default;
  SpawnExplosionFxModel(const glm::vec3& spawnPosition, platform::core::Transform* spawnContainer)
      : SpawnPosition(spawnPosition), SpawnContainer(spawnContainer) {}
};

}  // namespace shared
