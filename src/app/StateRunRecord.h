// What one attempt at one enemy-held state cost and brought: the run's summary lists one per
// state played, so a balancing pass can read the difficulty curve off a headless run.
#pragma once

#include <map>
#include <string>

namespace app {

struct StateRunRecord {
  std::string id;
  double seconds = 0;  // game time from the state becoming the target to its capture (or loss)
  int kills = 0;
  std::map<std::string, int> killsByKind;  // EnemyType name -> deaths of that kind
  int spiderChildren = 0;                  // enemies that spiders released as they died
  int coinsEarned = 0;
  int coinsSpent = 0;
  float campHitPointsLost = 0;
  int soldierDeaths = 0;
  // Attempts at the same state lost earlier in the run (a lost state is replayed): on the
  // attempt that wins it, what the state cost in retries.
  int attemptsLost = 0;
  int playerLevel = 1;  // the level the player sees (1-based) at the capture, or when the attempt ended
  std::string weapon;   // id of the equipped weapon at the same moment ("" when none is saved)
  bool won = false;
  bool finished = false;  // false while the attempt is still going when the run ends
};

}  // namespace app
