/*
 * Copies out raw pointers to a scene's root objects; the scene keeps owning them.
 */
#include "platform/core/Scene.h"

namespace platform::core {

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  out.reserve(roots_.size());
  for (auto& r : roots_) out.push_back(r.get());
  return out;
}

}  // namespace platform::core
