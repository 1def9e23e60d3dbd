// What the shop asks of every offer panel, whatever it sells: its offer id, the point the
// flying currency leaves from, its countdown's end and a reset that stops the countdown.
#pragma once

#include <string>

#include "platform/ioc/Signal.h"

namespace platform::core {
class GameObject;
}

namespace monetisation {

class IOffer {
 public:
  virtual ~IOffer() = default;
  virtual const std::string& Id() const = 0;
  virtual platform::core::GameObject* AnchorPoint() = 0;
  virtual platform::ioc::Signal<IOffer*>& OnTimerEnd() = 0;
  virtual void Reset() = 0;
};

}  // namespace monetisation
