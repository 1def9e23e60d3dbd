// The pilot's decision rule, from one ScenePicture: wait while the soldier is down; meet
// attackers at the camp; pick up coins no attacker is near; repair a badly hurt camp; buy a
// tower he can afford; repair; take the open flag; start the attack at the shown point; go at
// the last guards and chasers; else hold beside the road where the attack began. Targets he
// got stuck on are skipped for a while.
#pragma once

#include <unordered_map>

#include "autopilot/Goal.h"
#include "autopilot/ScenePicture.h"

namespace autopilot {

class GoalChooser {
 public:
  struct Tuning {
    float campDangerRadius = 7.f;       // an attacker this close to the camp is hitting it
    float engageStandOff = 3.f;         // how far from such an attacker he stops
    float huntStandOff = 5.f;           // how far from a guard he stops (inside his weapon's reach)
    float safeRadius = 8.f;             // no attacker this close to a target: safe to go there
    float urgentRepairFraction = 0.5f;  // below this share of hit points repair comes first
    float spotArrival = 0.55f;          // share of a spot's radius that counts as on it
    bool upgradesCamp = true;           // pays for the camp's next stage with coins to spare
  };

  GoalChooser() = default;
  explicit GoalChooser(const Tuning& tuning) : tuning_(tuning) {}

  Goal Choose(const ScenePicture& picture, float time);
  // Gives up on the target with this id until the given time.
  void Reject(int id, float until) { rejected[id] = until; }
  // Where he holds during an attack (the attack point he last saw), once known.
  bool HasGuardSpot() const { return hasGuardSpot; }
  glm::vec2 GuardSpot() const { return guardSpot; }

 private:
  bool Rejected(int id, float time) const;
  float Threat(const ScenePicture& picture, glm::vec2 at) const;
  Goal Towards(GoalKind kind, const ScenePicture& picture, glm::vec2 enemy, float standOff) const;
  Goal SpotGoal(GoalKind kind, const ScenePicture::Spot& spot, bool hold) const;
  const ScenePicture::Spot* Nearest(const ScenePicture& picture, const std::vector<ScenePicture::Spot>& spots,
                                    float time, int maxPrice) const;

  Tuning tuning_;
  std::unordered_map<int, float> rejected;
  bool hasGuardSpot = false;
  glm::vec2 guardSpot{0.f};
};

}  // namespace autopilot
