// Draws the animation library's particle effects and trail lines through a renderer: a
// draw hook that reads each active effect's live particles and each trail's points. Kept in
// its own small library (platform_render_anim) so that the renderer itself never depends on
// the animation library's data layout.
#pragma once

namespace platform::core {
class World;
}

namespace platform::render {

class Renderer;

// Adds the hook to the renderer (it draws the world the renderer is installed in); returns
// the hook id for RemoveDrawHook.
int InstallAnimDrawing(Renderer& renderer);
// One frame's particles and trails of the world (the hook's body).
void DrawAnimEffects(Renderer& renderer, core::World& world);

}  // namespace platform::render
