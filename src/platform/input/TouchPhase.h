// The life of one touch as seen frame by frame: Began on the frame the finger lands, then
// Moved or Stationary each frame it stays down, Ended (or Canceled when the system takes
// the touch away) on the one frame after it lifts.
#pragma once

namespace platform::input {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

const char* ToString(TouchPhase phase);

}  // namespace platform::input
