/*
 * Queues timed copies of the picture and swaps in the newest that has aged enough.
 */
#include "autopilot/PictureDelay.h"

namespace autopilot {

const ScenePicture& PictureDelay::Seen(float time, const ScenePicture& now) {
  if (delay_ <= 0) return now;
  if (!pending.empty() && time < pending.back().first) {
    pending.clear();
    hasSeen = false;
  }
  pending.emplace_back(time, now);
  // With a delay of 0.8 at time 10, pictures stamped 9.2 or earlier leave the queue.
  while (!pending.empty() && pending.front().first <= time - delay_) {
    seen = std::move(pending.front().second);
    hasSeen = true;
    pending.pop_front();
  }
  if (!hasSeen) {
    seen = ScenePicture{};
    return seen;
  }
  seen.soldier = now.soldier;
  seen.soldierDead = now.soldierDead;
  return seen;
}

}  // namespace autopilot
