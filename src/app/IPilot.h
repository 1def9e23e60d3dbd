// Something that plays the game through its touches, asked once a frame before the frame
// runs (the autopilot of --autoplay). It sits above the application, so the executable
// hands the application a way to make one instead of the application knowing it.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform::core {
class World;
}
namespace platform::input {
class Input;
class ScriptedTouchSource;
}  // namespace platform::input
namespace platform::ui {
class EventSystem;
}

namespace app {

class IPilot {
 public:
  virtual ~IPilot() = default;
  // Looks, decides and moves the finger for the frame about to run.
  virtual void Update(float deltaTime) = 0;
  // What it is doing, in words, for --verbose logs.
  virtual const std::string& Status() const = 0;
};

// Made with the world it looks at, the finger it moves, the input it presses on (the screen's
// size) and the interface that may lie under a press.
using PilotFactory =
    std::function<std::unique_ptr<IPilot>(platform::core::World&, platform::input::ScriptedTouchSource&,
                                          const platform::input::Input&, const platform::ui::EventSystem&)>;

}  // namespace app
