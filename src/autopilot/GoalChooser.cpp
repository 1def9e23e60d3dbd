/*
 * Turns one ScenePicture into one Goal by trying the possible aims in a fixed order; the first
 * that passes its checks wins, so moving a block in Choose changes the priorities. Nearest, Threat
 * and Rejected filter the targets, then SpotGoal or Towards builds the answer. Only the rejection
 * times and the last seen attack point survive from one call to the next.
 */
#include "autopilot/GoalChooser.h"

#include <algorithm>

#include <glm/glm.hpp>
#include <limits>

namespace autopilot {

namespace {
// These ids share the rejected map with the ids of piles and towers from the picture, so they must
// differ from those. Repair and upgrade both use the pay spot's id, so giving up on one blocks the
// other too.
constexpr int kCampPaySpotId = 1;
constexpr int kFlagId = 2;
constexpr int kAttackPointId = 3;
constexpr int kGuardId = 4;
}  // namespace

// An expired entry stays in the map but no longer counts: at exactly the stored time the target is
// free again.
bool GoalChooser::Rejected(int id, float time) const {
  auto it = rejected.find(id);
  return it != rejected.end() && time < it->second;
}

// With no attacker in the picture this returns the largest float, so a "far enough" test against
// any radius passes.
float GoalChooser::Threat(const ScenePicture& picture, glm::vec2 at) const {
  float nearest = std::numeric_limits<float>::max();
  for (const auto& e : picture.enemies)
    if (e.attacking) nearest = std::min(nearest, glm::distance(e.position, at));
  return nearest;
}

Goal GoalChooser::Towards(GoalKind kind, const ScenePicture& picture, glm::vec2 enemy, float standOff) const {
  Goal goal;
  goal.kind = kind;
  const glm::vec2 away = picture.soldier - enemy;
  const float length = glm::length(away);
  // The target lies on the soldier's side of the enemy: enemy at (0, 0), soldier at (10, 0) and a
  // stand-off of 3 give (3, 0). When the two nearly coincide a fixed direction avoids dividing by
  // zero.
  goal.target = enemy + (length > 1e-3f ? away / length : glm::vec2(0, 1)) * standOff;
  goal.radius = 1.5f;
  return goal;
}

Goal GoalChooser::SpotGoal(GoalKind kind, const ScenePicture::Spot& spot, bool hold) const {
  Goal goal;
  goal.kind = kind;
  goal.target = spot.position;
  // A spot of radius 2 with a share of 0.55 gives 1.1; one of radius 0.4 would give 0.22 and is
  // raised to 0.3.
  goal.radius = std::max(0.3f, spot.radius * tuning_.spotArrival);
  goal.hold = hold;
  goal.id = spot.id;
  return goal;
}

const ScenePicture::Spot* GoalChooser::Nearest(const ScenePicture& picture,
                                               const std::vector<ScenePicture::Spot>& spots, float time,
                                               int maxPrice) const {
  const ScenePicture::Spot* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (const auto& spot : spots) {
    if (spot.price > maxPrice || Rejected(spot.id, time)) continue;
    if (Threat(picture, spot.position) < tuning_.safeRadius) continue;
    const float d = glm::distance(spot.position, picture.soldier);
    if (d < bestDistance) {
      bestDistance = d;
      best = &spot;
    }
  }
  return best;
}

Goal GoalChooser::Choose(const ScenePicture& picture, float time) {
  if (!picture.valid) return {};
  // Noted before the check for a dead soldier, so a point shown while he waits to respawn is still
  // remembered for guarding.
  if (picture.attackPointShown) {
    hasGuardSpot = true;
    guardSpot = picture.attackPoint.position;
  }
  if (picture.soldierDead) return Goal{GoalKind::WaitRespawn};

  // Attackers hitting the camp: meet them before anything else.
  const ScenePicture::Enemy* atCamp = nullptr;
  // Starting at the danger radius makes one comparison both filter and pick the nearest: with 7,
  // attackers at 9, 6 and 4 leave the one at 4.
  float atCampDistance = tuning_.campDangerRadius;
  for (const auto& e : picture.enemies) {
    if (!e.attacking) continue;
    const float d = glm::distance(e.position, picture.camp);
    if (d < atCampDistance) {
      atCampDistance = d;
      atCamp = &e;
    }
  }
  if (atCamp && !picture.campDestroyed)
    return Towards(GoalKind::Engage, picture, atCamp->position, tuning_.engageStandOff);

  if (const auto* pile = Nearest(picture, picture.coinPiles, time, std::numeric_limits<int>::max()))
    return SpotGoal(GoalKind::CollectCoins, *pile, false);

  ScenePicture::Spot paySpot{picture.campPaySpot, picture.campPayRadius, 0, kCampPaySpotId};
  const bool canRepair = picture.CampDamaged() && !picture.campDestroyed && picture.coins > 0 &&
                         !Rejected(kCampPaySpotId, time) && Threat(picture, paySpot.position) >= tuning_.safeRadius;
  // With a fraction of 0.5, a camp at 40 of 100 is repaired before any tower is bought; at 60 it
  // waits until the tower check has failed.
  if (canRepair && picture.campHitPoints < picture.campMaxHitPoints * tuning_.urgentRepairFraction)
    return SpotGoal(GoalKind::RepairCamp, paySpot, true);

  if (const auto* tower = Nearest(picture, picture.towerSpots, time, picture.coins))
    if (tower->price > 0) return SpotGoal(GoalKind::BuyTower, *tower, true);

  if (canRepair) return SpotGoal(GoalKind::RepairCamp, paySpot, true);

  // Coins to spare and the camp whole: its next stage, between attacks.
  const bool marchers = std::any_of(picture.enemies.begin(), picture.enemies.end(),
                                    [](const ScenePicture::Enemy& e) { return e.attackingCamp; });
  if (tuning_.upgradesCamp && !picture.CampDamaged() && !picture.campDestroyed && !marchers &&
      picture.campUpgradePrice > 0 && picture.coins >= picture.campUpgradePrice && !Rejected(kCampPaySpotId, time) &&
      Threat(picture, paySpot.position) >= tuning_.safeRadius)
    return SpotGoal(GoalKind::UpgradeCamp, paySpot, true);

  if (picture.flagOpen && !Rejected(kFlagId, time)) {
    ScenePicture::Spot flag = picture.flag;
    // The fixed id replaces the picture's own, so a rejection of this goal is found again by the
    // check above.
    flag.id = kFlagId;
    return SpotGoal(GoalKind::CaptureFlag, flag, true);
  }

  if (picture.attackPointShown && !picture.AttackOn()) {
    ScenePicture::Spot point = picture.attackPoint;
    point.id = kAttackPointId;
    return SpotGoal(GoalKind::StartAttack, point, true);
  }

  // Only guards and chasers left: nobody comes down the road, so go and finish them.
  const ScenePicture::Enemy* straggler = nullptr;
  float stragglerDistance = std::numeric_limits<float>::max();
  bool marching = false;
  for (const auto& e : picture.enemies) {
    if (!e.attacking) continue;
    marching = marching || e.attackingCamp;
    const float d = glm::distance(e.position, picture.soldier);
    if (d < stragglerDistance) {
      stragglerDistance = d;
      straggler = &e;
    }
  }
  // A single attacker marching on the camp rules out the hunt, wherever it is, and the choice
  // falls through to guarding.
  if (straggler && !marching) return Towards(GoalKind::Hunt, picture, straggler->position, tuning_.huntStandOff);

  if (hasGuardSpot) {
    Goal goal;
    goal.kind = GoalKind::Guard;
    goal.target = guardSpot;
    goal.radius = 1.f;
    goal.hold = true;
    goal.id = kGuardId;
    return goal;
  }
  return {};
}

}  // namespace autopilot
