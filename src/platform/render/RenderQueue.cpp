/*
 * Gathers what a frame needs in one walk over the active objects: the camera, the light, opaque
 * parts grouped by mesh slot, and transparent parts in one list. Sorting follows the walk because
 * it needs the chosen camera's position. Without a camera both lists stay in walk order.
 */
#include "platform/render/RenderQueue.h"

#include <algorithm>

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SceneWalk.h"

namespace platform::render {

void RenderQueue::Collect(core::World& world) {
  camera = nullptr;
  light = nullptr;
  Camera* anyCamera = nullptr;
  // Only the instances are cleared, so the groups and their allocated memory serve the next frame.
  for (auto& g : groups) {
    g.instances.clear();
    g.casters = 0;
  }
  transparent.clear();
  instanceCount = 0;
  renderersVisited = 0;

  ForEachActiveObject(world, [&](core::GameObject& o) {
    const auto& components = o.components();
    for (size_t i = 0; i < components.size(); ++i) {
      core::Component* c = components[i].get();
      if (!c->enabled()) continue;
      if (auto* mesh = dynamic_cast<MeshRenderer*>(c)) {
        ++renderersVisited;
        const glm::mat4& world = o.transform().localToWorldMatrix();
        for (const auto& part : mesh->Parts()) {
          const Material& m = part.material;
          // The fourth component of the shadow colour carries the lit flag: 0 for unlit, 1 for
          // lit.
          MeshInstance inst{world * part.local, m.color, glm::vec4(m.EffectiveShadowColor(), m.unlit ? 0.f : 1.f)};
          if (m.IsTransparent()) {
            // Nearly invisible parts are dropped here and not counted either.
            if (m.color.a > 0.003f) transparent.push_back({inst, part.meshSlot, 0.f, m.castShadows});
            continue;
          }
          Group& g = groups[static_cast<size_t>(part.meshSlot)];
          if (m.castShadows) {
            // Keep casters in front: swap the first non-caster to the back.
            g.instances.push_back(inst);
            // Casters fill the front of the list up to g.casters. With 2 casters and 3 others, a
            // new caster lands at index 5 and swaps with index 2. With no others it is already in
            // place, and the test skips the swap.
            if (g.casters + 1 < g.instances.size()) std::swap(g.instances[g.casters], g.instances.back());
            ++g.casters;
          } else {
            g.instances.push_back(inst);
          }
          ++instanceCount;
        }
      } else if (auto* cam = dynamic_cast<Camera*>(c)) {
        if (!anyCamera) anyCamera = cam;
        if (cam->isMain && !camera) camera = cam;
      } else if (auto* sun = dynamic_cast<DirectionalLight*>(c)) {
        if (!light) light = sun;
      }
    }
  });
  // The first enabled camera stands in when none is marked main.
  if (!camera) camera = anyCamera;

  if (camera) {
    // Near to far, so that the depth test rejects hidden pixels before they are shaded.
    const glm::vec3 eye = camera->transform().position();
    // Compares squared distances to each part's origin, which gives the same order without a
    // square root.
    const auto nearer = [&](const MeshInstance& a, const MeshInstance& b) {
      const glm::vec3 da = glm::vec3(a.model[3]) - eye, db = glm::vec3(b.model[3]) - eye;
      return glm::dot(da, da) < glm::dot(db, db);
    };
    for (auto& g : groups) {
      // The two halves are sorted separately, since one sort over the whole list would mix casters
      // with the rest and break the split.
      const auto split = g.instances.begin() + static_cast<long>(g.casters);
      std::sort(g.instances.begin(), split, nearer);
      std::sort(split, g.instances.end(), nearer);
    }
  }
  if (camera && !transparent.empty()) {
    const glm::vec3 eye = camera->transform().position();
    for (auto& t : transparent) t.depth = glm::distance(eye, glm::vec3(t.instance.model[3]));
    // Far to near, because blending has to lay nearer surfaces over those behind them.
    std::sort(transparent.begin(), transparent.end(),
              [](const Transparent& a, const Transparent& b) { return a.depth > b.depth; });
  }
  // The walk counted just the opaque parts, so the transparent ones are added here.
  instanceCount += transparent.size();
}

}  // namespace platform::render
