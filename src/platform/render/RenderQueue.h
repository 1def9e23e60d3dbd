// What one frame draws, gathered from the active objects of every loaded scene: the main
// camera, the sun, and one instance per mesh part grouped by unit mesh (shadow casters
// first in each group, each part sorted near to far) for instanced drawing, plus the transparent parts sorted far to
// near. Cull then drops what neither the camera nor the shadow map can see. The vectors keep
// their capacity from frame to frame.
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
    // After Cull: the first `shadowOnly` casters are outside the camera's view (drawn only
    // into the shadow map); the camera draws the rest.
    size_t shadowOnly = 0;
  };
  struct Transparent {
    MeshInstance instance;
    int slot;
    float depth;
    bool castsShadow;
  };

  // Walks the world; the camera found is also the one transparent parts are sorted for.
  void Collect(core::World& world);
  // Keeps what the camera's view-projection can see, and the casters the shadow map's can
  // (none when it is null); the order within each kind stays as it was.
  void Cull(const glm::mat4& viewProjection, const glm::mat4* shadowViewProjection);

  Camera* camera = nullptr;
  DirectionalLight* light = nullptr;
  std::vector<Group> groups = std::vector<Group>(PrimitiveMesh::SlotCount);
  std::vector<Transparent> transparent;
  size_t instanceCount = 0;
  size_t renderersVisited = 0;
  size_t culled = 0;  // instances the last Cull dropped

 private:
  std::vector<float> slotRadius;  // PrimitiveMesh::BoundingRadius of every slot, measured once
  std::vector<MeshInstance> scratch;
};

}  // namespace platform::render
