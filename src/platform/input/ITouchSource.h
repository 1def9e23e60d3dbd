// Something that feeds raw finger events into Input: the desktop mouse and SDL fingers, a
// scripted list of steps for tests and the autopilot. Event-driven sources push events as
// they arrive; Poll lets time-driven sources push theirs at the start of each input update.
#pragma once

namespace platform::input {

class Input;

class ITouchSource {
 public:
  virtual ~ITouchSource() = default;
  // Called once per input update, before the frame's touches are worked out.
  // realTime: seconds of unscaled time since the world started.
  virtual void Poll(Input& input, double realTime) {}
};

}  // namespace platform::input
