/*
 * Puts goals into words for status text and logs, with Describe adding the target's position to
 * the name from GoalKindName when the goal involves walking.
 */
#include "autopilot/Goal.h"

#include <cstdio>

namespace autopilot {

const char* GoalKindName(GoalKind kind) {
  switch (kind) {
    case GoalKind::Idle:
      return "idle";
    case GoalKind::WaitRespawn:
      return "waiting for the respawn";
    case GoalKind::Engage:
      return "going at an enemy at the camp";
    case GoalKind::CollectCoins:
      return "collecting coins";
    case GoalKind::BuyTower:
      return "buying a tower";
    case GoalKind::RepairCamp:
      return "repairing the camp";
    case GoalKind::UpgradeCamp:
      return "upgrading the camp";
    case GoalKind::CaptureFlag:
      return "capturing the flag";
    case GoalKind::StartAttack:
      return "starting the attack";
    case GoalKind::Hunt:
      return "going at the last attackers";
    case GoalKind::Guard:
      return "guarding the road";
  }
  // Reached only by a value outside the enumerators above.
  return "?";
}

std::string Describe(const Goal& goal) {
  // Idle and respawn waits have no place to go, so their target is left out. Buying a tower at
  // (3.5, -2) gives "buying a tower at (3.5, -2.0)".
  if (!goal.Moves()) return GoalKindName(goal.kind);
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "%s at (%.1f, %.1f)", GoalKindName(goal.kind), goal.target.x, goal.target.y);
  return buffer;
}

}  // namespace autopilot
