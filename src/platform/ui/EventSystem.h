// The hub of the interface: knows the live canvases (for ray casts and for the renderer),
// casts rays through them under a screen point, and turns the frame's touches into button
// clicks (a press and a release on the same interactable button). It also remembers, per
// finger, whether the touch began over an interface element, so play input can ignore it.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "platform/core/Object.h"
#include "platform/ui/RaycastResult.h"

namespace platform::core {
class World;
}
namespace platform::input {
class Input;
}

namespace platform::ui {

class Button;
class Canvas;

class EventSystem {
 public:
  EventSystem();
  ~EventSystem();
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  // Publishes the facility, picks up the canvases already enabled, and handles touches in
  // World::Phase::Input after the Input facility (install Input first).
  void Install(core::World& world);
  void Uninstall();

  // Canvases register themselves when enabled while the event system is installed.
  void RegisterCanvas(Canvas& canvas);
  void UnregisterCanvas(Canvas& canvas);
  // Root screen-space canvases in draw order (sortingOrder ascending, then registration).
  std::vector<Canvas*> ScreenCanvases() const;
  std::vector<Canvas*> WorldSpaceCanvases() const;

  // Every raycast target under the point, topmost first, over all screen canvases.
  std::vector<RaycastResult> RaycastAll(const glm::vec2& screenPoint) const;
  void RaycastAll(const glm::vec2& screenPoint, std::vector<RaycastResult>& out) const;
  // True when an element under the point is on a layer outside the mask (bit n = layer n).
  bool IsPointerOverUI(const glm::vec2& screenPoint, uint32_t ignoredLayerMask = 0) const;

  // Layers whose elements do not count for TouchStartedOverUI.
  void SetIgnoredLayerMask(uint32_t mask) { ignoredLayers = mask; }
  uint32_t ignoredLayerMask() const { return ignoredLayers; }
  // Whether the touch of this finger (still down, or ended this frame) began over the UI.
  bool TouchStartedOverUI(int fingerId = 0) const;
  // The button the finger pressed, while it is down.
  Button* pressedButton(int fingerId = 0) const;

  // Handles this frame's touches; the installed hook calls it after the input update.
  void ProcessTouches(const input::Input& input);

 private:
  struct Pointer {
    int fingerId = 0;
    core::WeakRef<Button> pressed;
    bool startedOverUI = false;
    bool finished = false;
  };
  Pointer* FindPointer(int fingerId);
  const Pointer* FindPointer(int fingerId) const;
  // The first enabled button at or above the topmost hit.
  Button* ButtonAt(const glm::vec2& screenPoint) const;
  // The active canvases by sorting order, and the screen and world-space ones apart; worked
  // out again when a canvas comes or goes, or (checked once a frame) a sorting order changed.
  void SortCanvases() const;

  std::vector<core::WeakRef<Canvas>> canvases;
  unsigned canvasesVersion = 0;  // counts the registrations and removals
  mutable std::vector<Canvas*> sorted;
  mutable std::vector<int> sortedOrders;  // their sorting orders when sorted
  mutable std::vector<Canvas*> screenSorted;
  mutable std::vector<Canvas*> worldSorted;
  mutable unsigned sortedVersion = ~0u;
  mutable long sortedFrame = -1;
  mutable std::vector<RaycastResult> scratch;
  std::vector<Pointer> pointers;
  uint32_t ignoredLayers = 0;
  core::World* world_ = nullptr;
  int hook = 0;
};

}  // namespace platform::ui
