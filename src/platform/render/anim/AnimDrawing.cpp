/*
 * Walks the active objects of a world and sends their enabled particle effects and trail lines to
 * the renderer as billboards and ribbons. It runs as a draw hook, so the quads join the world
 * overlay before the frame is drawn.
 */
#include "platform/render/anim/AnimDrawing.h"

#include "platform/anim/ParticleEffect.h"
#include "platform/anim/TrailLine.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneWalk.h"

namespace platform::render {

int InstallAnimDrawing(Renderer& renderer) {
  return renderer.AddDrawHook([](Renderer& r) {
    // The world is asked for on each frame, so the hook follows a renderer that is installed
    // elsewhere and does nothing while it is uninstalled.
    if (core::World* world = r.installedWorld()) DrawAnimEffects(r, *world);
  });
}

void DrawAnimEffects(Renderer& renderer, core::World& world) {
  std::vector<Renderer::TrailPoint> trail;
  ForEachActiveObject(world, [&](core::GameObject& o) {
    for (const auto& c : o.components()) {
      if (!c->enabled()) continue;
      if (auto* effect = dynamic_cast<anim::ParticleEffect*>(c.get())) {
        for (const auto& p : effect->particles()) renderer.DrawBillboard(p.position, p.size, p.color);
      } else if (auto* line = dynamic_cast<anim::TrailLine*>(c.get())) {
        const auto& points = line->points();
        if (points.size() < 2) continue;
        // One buffer serves all trails of the walk, keeping its capacity between them.
        trail.clear();
        for (const auto& p : points) trail.push_back({p.position, p.width, p.color});
        renderer.DrawTrail(trail.data(), trail.size());
      }
    }
  });
}

}  // namespace platform::render
