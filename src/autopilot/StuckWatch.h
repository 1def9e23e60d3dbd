// Notices when walking to a goal gets nowhere: the distance to it has not shrunk by
// `progress` for `patience` seconds. The pilot then tries a detour or another target.
#pragma once

namespace autopilot {

class StuckWatch {
 public:
  float patience = 2.5f;  // seconds
  float progress = 0.5f;  // world units

  // Starts watching a new walk.
  void Reset(float time, float distance);
  // One frame of the walk; true when it has stalled (and starts a new watch).
  bool Update(float time, float distance);

 private:
  float best = 0;
  float since = 0;
};

}  // namespace autopilot
