/*
 * Turns the active objects of a world into sorted draw lists, then trims them to what can be seen.
 * Collect must run first: it empties the lists kept from the last frame, fills them and sorts them
 * around the camera it found. Cull then filters those lists in place and relies on the
 * casters-first layout that Collect leaves. Both steps keep the caster counts and the instance
 * total in step with the vectors, since the counts are what mark the ranges inside each group.
 */
#include "platform/render/RenderQueue.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/Frustum.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SceneWalk.h"

namespace platform::render {

void RenderQueue::Collect(core::World& world) {
  camera = nullptr;
  light = nullptr;
  // Fallback for a world where no enabled camera has isMain set: the first enabled one met is
  // used.
  Camera* anyCamera = nullptr;
  for (auto& g : groups) {
    g.instances.clear();
    g.casters = 0;
  }
  transparent.clear();
  instanceCount = 0;
  renderersVisited = 0;
  culled = 0;
  for (auto& g : groups) g.shadowOnly = 0;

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
          MeshInstance inst{world * part.local, m.color, glm::vec4(m.EffectiveShadowColor(), m.unlit ? 0.f : 1.f)};
          if (m.IsTransparent()) {
            // A part this faint would not show, so it is dropped and not counted either.
            if (m.color.a > 0.003f) transparent.push_back({inst, part.meshSlot, 0.f, m.castShadows});
            continue;
          }
          Group& g = groups[static_cast<size_t>(part.meshSlot)];
          if (m.castShadows) {
            // Keep casters in front: swap the first non-caster to the back.
            g.instances.push_back(inst);
            // With two casters and three others, C C N N N, the new caster lands at index 5 and
            // trades places with index 2, giving C C C N N N. When there are no others it is
            // already in place. The order among the others changes, which the sort below makes
            // good.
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
  if (!camera) camera = anyCamera;

  if (camera) {
    // Near to far, so that the depth test rejects hidden pixels before they are shaded.
    const glm::vec3 eye = camera->transform().position();
    const auto nearer = [&](const MeshInstance& a, const MeshInstance& b) {
      const glm::vec3 da = glm::vec3(a.model[3]) - eye, db = glm::vec3(b.model[3]) - eye;
      return glm::dot(da, da) < glm::dot(db, db);
    };
    for (auto& g : groups) {
      // The two ranges are sorted apart, because one sort over the whole group would mix casters
      // with the rest and break the prefix that `casters` counts.
      const auto split = g.instances.begin() + static_cast<long>(g.casters);
      std::sort(g.instances.begin(), split, nearer);
      std::sort(split, g.instances.end(), nearer);
    }
  }
  if (camera && !transparent.empty()) {
    const glm::vec3 eye = camera->transform().position();
    // Blending needs the far parts drawn first. Without a camera the depths stay 0 and the parts
    // keep the order of the walk.
    for (auto& t : transparent) t.depth = glm::distance(eye, glm::vec3(t.instance.model[3]));
    std::sort(transparent.begin(), transparent.end(),
              [](const Transparent& a, const Transparent& b) { return a.depth > b.depth; });
  }
  instanceCount += transparent.size();
}

void RenderQueue::Cull(const glm::mat4& viewProjection, const glm::mat4* shadowViewProjection) {
  if (slotRadius.empty()) {
    slotRadius.resize(PrimitiveMesh::SlotCount);
    for (int i = 0; i < PrimitiveMesh::SlotCount; ++i)
      slotRadius[static_cast<size_t>(i)] = PrimitiveMesh::BoundingRadius(i);
  }
  const Frustum view(viewProjection);
  const Frustum shadow(shadowViewProjection ? *shadowViewProjection : viewProjection);
  // A unit mesh under the instance's matrix fits in a sphere of its radius times the longest axis.
  const auto radiusOf = [](const MeshInstance& inst, float unitRadius) {
    // The first three columns are the scaled axes. Squared lengths are compared, so one root is
    // enough: scales 1, 4 and 2 give 16, and a unit radius of 0.5 becomes 2.
    const float longest = std::max({glm::dot(inst.model[0], inst.model[0]), glm::dot(inst.model[1], inst.model[1]),
                                    glm::dot(inst.model[2], inst.model[2])});
    return unitRadius * std::sqrt(longest);
  };
  const size_t before = instanceCount;
  instanceCount = 0;
  for (size_t slot = 0; slot < groups.size(); ++slot) {
    Group& g = groups[slot];
    const float unit = slotRadius[slot];
    scratch.clear();
    size_t visibleCasters = 0, shadowOnlyCasters = 0;
    // Casters seen only by the sun first, then those the camera sees, then the other parts.
    for (size_t pass = 0; pass < 3; ++pass) {
      const size_t from = pass < 2 ? 0 : g.casters, to = pass < 2 ? g.casters : g.instances.size();
      for (size_t i = from; i < to; ++i) {
        const MeshInstance& inst = g.instances[i];
        const glm::vec3 center(inst.model[3]);
        const float radius = radiusOf(inst, unit);
        const bool seen = view.Sees(center, radius);
        if (pass == 0 && !seen && shadowViewProjection && shadow.Sees(center, radius, true)) {
          scratch.push_back(inst);
          ++shadowOnlyCasters;
        } else if (pass > 0 && seen) {
          scratch.push_back(inst);
          if (pass == 1) ++visibleCasters;
        }
      }
    }
    // The swap hands the old vector to scratch, so its storage is reused for the next group.
    g.instances.swap(scratch);
    g.casters = shadowOnlyCasters + visibleCasters;
    g.shadowOnly = shadowOnlyCasters;
    instanceCount += g.instances.size();
  }
  std::erase_if(transparent, [&](const Transparent& t) {
    return !view.Sees(glm::vec3(t.instance.model[3]), radiusOf(t.instance, slotRadius[static_cast<size_t>(t.slot)]));
  });
  instanceCount += transparent.size();
  culled = before - instanceCount;
}

}  // namespace platform::render
