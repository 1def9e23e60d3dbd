// The one-finger steering input: once per frame, while play is going, reads the first touch
// before the physics steps (so a drag moves the body in its own frame) and turns it into
// began / moved / end signals; listeners read the touch's start and last positions from it.
// A touch that lands on a locking element (tagged DisableTouchesLayer) is ignored for its
// whole life. A singleton of the main context; the player character's mediator listens.
#pragma once

#include <glm/glm.hpp>
#include <string_view>
#include <vector>

#include "platform/input/TouchPhase.h"
#include "platform/ui/RaycastResult.h"

namespace shared {
struct OnTouchBeganSignal;
struct OnTouchEndSignal;
struct OnTouchMovedSignal;
}  // namespace shared
namespace platform::core {
class World;
}
namespace platform::input {
class Input;
}
namespace platform::ioc {
class Injector;
}
namespace platform::ui {
class EventSystem;
class IScreenProjector;
}  // namespace platform::ui
namespace data {
class IGameModel;
}

namespace player {

class TouchManager {
 public:
  static constexpr std::string_view DisableTouchesLayerTag = "DisableTouchesLayer";

  TouchManager();
  ~TouchManager();
  TouchManager(const TouchManager&) = delete;
  TouchManager& operator=(const TouchManager&) = delete;

  // Takes its services (the touches, the interface's event system, the main camera), then
  // switches multi-touch off and starts polling in the world's input phase.
  void Inject(platform::ioc::Injector& in);

  // Where the current touch began, its last accepted position and the last change of it
  // (screen pixels, z = 0), and the last read position through the main camera.
  const glm::vec3& StartTouchPosition() const { return startTouchPosition; }
  const glm::vec3& ScreenTouchPosition() const { return screenTouchPosition; }
  const glm::vec3& ScreenTouchDelta() const { return screenTouchDelta; }
  const glm::vec3& WorldTouchPosition() const { return worldTouchPosition; }
  // A touch is in progress that began outside locking elements.
  bool IsTouched() const { return isTouched; }
  // Width of the screen in pixels (the drag threshold is a fraction of it); 0 without input.
  int ScreenWidth() const;

  // One poll: reads touch 0 (only that one) and forwards it, while play is going.
  void ProcessTouch();
  // The touch state machine for one reading of the first touch. A touch begun elsewhere
  // still ends when it is lifted over a locking element.
  void ProcessMovement(platform::input::TouchPhase phase, const glm::vec3& touchPos);
  // Ends a touch in progress (sending its end) and forgets it.
  void ResetTouch();
  // Whether an element tagged DisableTouchesLayer is under the point.
  bool IsPointerOverLockingObject(const glm::vec3& touchPos) const;

  void OnTouchBegan();
  void OnTouchMoved();
  void OnTouchEnd();

 private:
  // Polls once per frame, in the input phase, for as long as this service lives.
  void StartPolling();

  data::IGameModel* GameModel = nullptr;  // no touch is read while play is not going
  shared::OnTouchBeganSignal* TouchBeganSignal = nullptr;
  shared::OnTouchMovedSignal* TouchMovedSignal = nullptr;
  shared::OnTouchEndSignal* TouchEndSignal = nullptr;
  platform::core::World* world = nullptr;
  platform::input::Input* input = nullptr;
  platform::ui::EventSystem* eventSystem = nullptr;
  const platform::ui::IScreenProjector* mainCamera = nullptr;

  glm::vec3 startTouchPosition{0.f};
  glm::vec3 screenTouchPosition{0.f};
  glm::vec3 screenTouchDelta{0.f};
  glm::vec3 worldTouchPosition{0.f};
  bool isTouched = false;
  mutable std::vector<platform::ui::RaycastResult> hits;  // scratch of the locking test

  int pollingHook = 0;  // the world's input-phase hook, removed with the service
};

}  // namespace player
