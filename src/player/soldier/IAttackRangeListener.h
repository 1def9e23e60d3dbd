// Whoever wants to hear what enters, stays in and leaves the soldier's weapon-range sphere
// (its mediator). The other object is the one carrying the collider that touched the sphere.
#pragma once

namespace platform::core {
class GameObject;
}

namespace player {

class IAttackRangeListener {
 public:
  virtual ~IAttackRangeListener() = default;
  virtual void OnRangeEnter(platform::core::GameObject& other) = 0;
  virtual void OnRangeStay(platform::core::GameObject& other) = 0;
  virtual void OnRangeExit(platform::core::GameObject& other) = 0;
};

}  // namespace player
