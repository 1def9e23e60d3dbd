// A late look at the scene: what a player who reacts `delay` seconds late decides on. Each
// frame it takes the current picture and hands back the newest one at least `delay` old, with
// the soldier where he is now (he knows where his own finger takes him); an invalid picture
// while none is old enough yet. A clock that goes back (a reloaded scene) starts it afresh.
// No delay: the current picture itself.
#pragma once

#include <deque>
#include <utility>

#include "autopilot/ScenePicture.h"

namespace autopilot {

class PictureDelay {
 public:
  explicit PictureDelay(float delay = 0) : delay_(delay) {}

  const ScenePicture& Seen(float time, const ScenePicture& now);

 private:
  float delay_;
  std::deque<std::pair<float, ScenePicture>> pending;  // oldest first, with their game time
  ScenePicture seen;
  bool hasSeen = false;
};

}  // namespace autopilot
