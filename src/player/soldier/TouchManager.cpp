#include "player/soldier/TouchManager.h"

#include "data/IGameModel.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ioc/Injector.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/IScreenProjector.h"
#include "shared/Debugger.h"
#include "shared/Signals.h"

namespace player {

using platform::input::TouchPhase;

TouchManager::TouchManager() = default;

TouchManager::~TouchManager() {
  if (world && pollingHook) world->RemovePhaseHook(pollingHook);
}

void TouchManager::Inject(platform::ioc::Injector& in) {
  in(GameModel);
  in(TouchBeganSignal);
  in(TouchMovedSignal);
  in(TouchEndSignal);
  in(world);
  in(input);
  in(eventSystem);
  in(mainCamera);
  StartPolling();
}

void TouchManager::StartPolling() {
  if (!input) {
    shared::Debugger::LogError("TouchManager -> no touch input facility: the player cannot be steered");
    return;
  }
  // Steering follows one finger; the others must not take over the drag.
  input->SetMultiTouchEnabled(false);
  // Read after the input facility has worked out this frame's touches (its hook was added
  // first) and before the physics steps, which then move the body along the fresh drag.
  if (world) pollingHook = world->AddPhaseHook(platform::core::World::Phase::Input, [this] { ProcessTouch(); });
}

int TouchManager::ScreenWidth() const { return input ? input->screenWidth() : 0; }

void TouchManager::ProcessTouch() {
  if (!GameModel || !GameModel->IsGameGoing()) return;
  if (!input || input->touchCount() == 0) return;
  const auto touch = input->GetTouch(0);
  if (!touch) return;
  ProcessMovement(touch->phase, {touch->position.x, touch->position.y, 0.f});
}

void TouchManager::ProcessMovement(TouchPhase phase, const glm::vec3& touchPos) {
  if (mainCamera) worldTouchPosition = mainCamera->ScreenToWorldPoint(touchPos);

  if (IsPointerOverLockingObject(touchPos) && phase != TouchPhase::Ended) {
    if (phase == TouchPhase::Canceled) ResetTouch();
    return;
  }
  switch (phase) {
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
      // A touch that began on a locking element gets here once the finger leaves it: the
      // position follows silently, but no move is sent for it.
      screenTouchDelta = touchPos - screenTouchPosition;
      screenTouchPosition = touchPos;
      if (isTouched) TouchMovedSignal->Dispatch();
      return;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
      ResetTouch();
      return;
    case TouchPhase::Began:
      isTouched = true;
      startTouchPosition = screenTouchPosition = touchPos;
      TouchBeganSignal->Dispatch();
      return;
  }
}

void TouchManager::ResetTouch() {
  if (isTouched) TouchEndSignal->Dispatch();
  isTouched = false;
}

bool TouchManager::IsPointerOverLockingObject(const glm::vec3& touchPos) const {
  if (!eventSystem) return false;
  eventSystem->RaycastAll(glm::vec2(touchPos), hits);
  for (const auto& hit : hits)
    if (hit.gameObject && hit.gameObject->CompareTag(DisableTouchesLayerTag)) return true;
  return false;
}

void TouchManager::OnTouchBegan() { TouchBeganSignal->Dispatch(); }

void TouchManager::OnTouchMoved() { TouchMovedSignal->Dispatch(); }

void TouchManager::OnTouchEnd() { TouchEndSignal->Dispatch(); }

}  // namespace player
