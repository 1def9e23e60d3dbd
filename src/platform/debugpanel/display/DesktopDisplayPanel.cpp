/*
 * Joins the panel overlay to a desktop window: events reach the overlay through the window's event
 * filter, and drawing is passed on once a frame by the caller.
 */
#include "platform/debugpanel/display/DisplayPanel.h"

#include "platform/debugpanel/sdl/PanelOverlay.h"
#include "platform/render/Display.h"
#include "platform/render/sdl/Window.h"

namespace platform::debugpanel {

namespace {

class WindowPanel : public DisplayPanel {
 public:
  WindowPanel(std::unique_ptr<PanelOverlay> overlay, render::Window& window)
      : overlay_(std::move(overlay)), window_(window) {
    // What the panel takes (its key, a press on it) never reaches the game's touches.
    window_.SetEventFilter([this](const SDL_Event& e) { return overlay_->HandleEvent(e); });
  }
  // The filter captures this object, so it is removed here, before overlay_ is destroyed and while
  // the window must still exist.
  ~WindowPanel() override { window_.SetEventFilter(nullptr); }

  void Draw(float deltaTime) override { overlay_->Draw(deltaTime); }

 private:
  std::unique_ptr<PanelOverlay> overlay_;
  render::Window& window_;
};

}  // namespace

std::unique_ptr<DisplayPanel> DisplayPanel::Attach(DebugPanel& panel, render::Display& display) {
  render::Window* window = display.window();
  // A display without a window, or an overlay that did not start, gives null, which callers must
  // check.
  if (!window) return nullptr;
  std::unique_ptr<PanelOverlay> overlay = PanelOverlay::Create(panel, *window);
  if (!overlay) return nullptr;
  return std::make_unique<WindowPanel>(std::move(overlay), *window);
}

}  // namespace platform::debugpanel
