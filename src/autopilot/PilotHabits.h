// How well the pilot plays. The default is the careful pilot of --autoplay; Weak() is a new
// player's, for balancing: he sees what happens late and spends coins on towers only.
#pragma once

namespace autopilot {

struct PilotHabits {
  // Seconds between what the screen shows and his decision on it.
  float reactionDelay = 0;
  // Opens the upgrade popup for the soldier and his weapons (the upgrade tutorial is followed
  // anyway: it holds the game until done).
  bool buysUpgrades = true;
  // Pays for the camp's next stage with coins to spare.
  bool upgradesCamp = true;

  static PilotHabits Weak() { return {0.8f, false, false}; }
};

}  // namespace autopilot
