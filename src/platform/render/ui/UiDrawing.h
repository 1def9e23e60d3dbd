// Draws the interface canvases through the renderer: screen canvases over the world in
// their sorting order, world-space canvases (health bars, floating texts) in the scene.
// Kept apart from the renderer so that a change in the widgets can only break this adapter.
#pragma once

namespace platform::ui {
class EventSystem;
}

namespace platform::render {

class Renderer;

// Adds a draw hook that draws every canvas the event system knows; returns the hook id.
int InstallUiDrawing(Renderer& renderer, ui::EventSystem& events);
void DrawUi(Renderer& renderer, ui::EventSystem& events);

}  // namespace platform::render
