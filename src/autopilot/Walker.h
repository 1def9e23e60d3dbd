// The pilot's finger: walks the soldier to a point on the ground with one press, a drag that
// points where he should go, and a release early enough that his coasting ends at the point.
// Once there the finger stays up. It only ever touches the scripted touch source.
#pragma once

#include <glm/vec2.hpp>

namespace platform::input {
class ScriptedTouchSource;
}

namespace autopilot {

class DragSteering;

class Walker {
 public:
  struct Tuning {
    float dragPixels = 110.f;   // drag length while walking (well past the start threshold)
    float deceleration = 12.f;  // how fast he slows down once the finger lifts (units/s^2)
    float restSpeed = 0.3f;     // slower than this he counts as standing
  };

  Walker(platform::input::ScriptedTouchSource& touches, DragSteering& steering)
      : touches_(touches), steering_(steering) {}

  Tuning tuning;

  // Where the finger lands (the middle of the screen, in pixels, y up).
  void SetPressPoint(glm::vec2 point) { pressPoint = point; }
  // One frame of walking to target; true once he stands within radius of it.
  bool WalkTo(glm::vec2 soldier, glm::vec2 velocity, glm::vec2 target, float radius);
  // One frame of walking along a direction (a detour), finger down.
  void WalkAlong(glm::vec2 direction);
  // Lifts the finger if it is down.
  void Release();
  bool IsPressed() const { return pressed_; }
  // The direction of the drag being held (ground), zero when the finger is up.
  glm::vec2 HeldDirection() const { return pressed_ ? heldDirection : glm::vec2(0.f); }

 private:
  void Drag(glm::vec2 direction);

  platform::input::ScriptedTouchSource& touches_;
  DragSteering& steering_;
  glm::vec2 pressPoint{360.f, 640.f};
  glm::vec2 heldDirection{0.f};
  bool pressed_ = false;
  bool moved = false;  // the press has been seen; moves may follow
};

}  // namespace autopilot
