// What one frame draws, gathered from the active objects of every loaded scene: the main
// camera, the sun, and one instance per mesh part grouped by unit mesh (shadow casters
// first in each group, each part sorted near to far) for instanced drawing, plus the transparent parts sorted far to
// near. The vectors keep their capacity from frame to frame.
#pragma once

#include <glm/glm.hpp>

#include <vector>

#include "platform/render/PrimitiveMesh.h"

namespace platform::core {
class World;
}

namespace platform::render {

class Camera;
class DirectionalLight;

struct MeshInstance {
  glm::mat4 model;
  glm::vec4 color;
  glm::vec4 shadowColor;  // rgb: shaded colour; a: 1 lit, 0 unlit
};

class RenderQueue {
 public:
  struct Group {
    std::vector<MeshInstance> instances;
    size_t casters = 0;  // the first `casters` instances cast shadows
  };
  struct Transparent {
    MeshInstance instance;
    int slot;
    float depth;
    bool castsShadow;
  };

  // Walks the world; the camera found is also the one transparent parts are sorted for.
  void Collect(core::World& world);

  Camera* camera = nullptr;
  DirectionalLight* light = nullptr;
  std::vector<Group> groups = std::vector<Group>(PrimitiveMesh::SlotCount);
  std::vector<Transparent> transparent;
  size_t instanceCount = 0;
  size_t renderersVisited = 0;
};

}  // namespace platform::render
