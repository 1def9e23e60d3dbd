// Draws the interface canvases through the renderer: screen canvases over the world in
// their sorting order, world-space canvases (health bars, floating texts) in the scene.
// Kept apart from the renderer so that a change in the widgets can only break this adapter.
#pragma once

#include <array>
#include <glm/glm.hpp>
#include <vector>

namespace platform::ui {
class EventSystem;
struct DrawItem;
}  // namespace platform::ui

namespace platform::render {

class Renderer;

// Adds a draw hook that draws every canvas the event system knows; returns the hook id.
int InstallUiDrawing(Renderer& renderer, ui::EventSystem& events);
void DrawUi(Renderer& renderer, ui::EventSystem& events);

// An ellipse image as slices in the widget's own y-up space, each a quad from its hole's edge
// to its outer edge; a radial fill gives only the slices it has reached, from its origin (0
// bottom, 1 right, 2 top, 3 left) round the chosen way. `out` is cleared first (and reused
// by the drawing: no allocation per frame).
void EllipseQuads(const ui::DrawItem& item, std::vector<std::array<glm::vec2, 4>>& out);

}  // namespace platform::render
