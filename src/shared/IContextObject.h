// The scene object that the main context lives on. Services and commands are not scene
// objects, so their routines belong to this one and end with the main scene.
#pragma once

namespace platform::core {
class GameObject;
}

namespace shared {

class IContextObject {
 public:
  virtual ~IContextObject() = default;
  virtual platform::core::GameObject& ContextObject() = 0;
};

}  // namespace shared
