// The debug panel as one Dear ImGui window over the game's viewport: a section per group of
// the options, read-only values as text, editable ones as a check box or a number field, and
// a button per action. SDL events become ImGui's input here (the mouse, and the first finger
// that lands on the panel, act as its pointer); the GL ES 3 backend draws it.
#pragma once

#include "platform/debugpanel/PointerOwner.h"
#include "platform/debugpanel/ThreeFingerTap.h"
#include "platform/debugpanel/sdl/PanelOverlay.h"
#include "platform/render/Rect.h"

struct ImGuiContext;

namespace platform::debugpanel {

struct PanelProperty;

class ImGuiPanelOverlay : public PanelOverlay {
 public:
  ImGuiPanelOverlay(DebugPanel& panel, render::Window& window);
  ~ImGuiPanelOverlay() override;
  ImGuiPanelOverlay(const ImGuiPanelOverlay&) = delete;
  ImGuiPanelOverlay& operator=(const ImGuiPanelOverlay&) = delete;

  // The context, the font and the GL objects; false when the GL backend cannot start.
  bool Start();

  bool HandleEvent(const SDL_Event& event) override;
  void Draw(float deltaTime) override;

 private:
  // In viewport pixels, where the panel was drawn last.
  bool OverPanel(float x, float y) const;
  bool PointerDown(int64_t pointer, float x, float y);
  bool PointerMove(int64_t pointer, float x, float y);
  bool PointerUp(int64_t pointer, float x, float y);
  void KeyEvent(const SDL_KeyboardEvent& key, bool down);
  void DrawContents();
  void DrawProperty(const PanelProperty& property);

  DebugPanel& panel_;
  render::Window& window_;
  ImGuiContext* context = nullptr;
  bool glStarted = false;
  PointerOwner owner;
  ThreeFingerTap tap;
  render::Rect panelRect{};
  bool panelDrawn = false;
  // A press and its lift between two frames still make a click: the lift waits a frame.
  bool pressedSinceFrame = false;
  bool releaseAfterFrame = false;
  bool hideCursorAfterFrame = false;
};

}  // namespace platform::debugpanel
