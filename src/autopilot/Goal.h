// One thing the pilot wants to do now: where to go, how close counts as there, and whether to
// stand still once there (pay spots and the flag need a soldier at rest). GoalChooser picks
// it each frame; Autopilot walks to it.
#pragma once

#include <glm/vec2.hpp>
#include <string>

namespace autopilot {

enum class GoalKind {
  Idle,
  WaitRespawn,
  Engage,
  CollectCoins,
  BuyTower,
  RepairCamp,
  UpgradeCamp,
  CaptureFlag,
  StartAttack,
  Hunt,
  Guard
};

struct Goal {
  GoalKind kind = GoalKind::Idle;
  glm::vec2 target{0.f};
  float radius = 1.f;  // arrived when the soldier is this close
  bool hold = false;   // stand still there until the goal changes
  int id = 0;          // what the goal is about (0: nothing that could be given up on)

  bool Moves() const { return kind != GoalKind::Idle && kind != GoalKind::WaitRespawn; }
  bool SameAs(const Goal& other) const { return kind == other.kind && id == other.id; }
};

// A short name for logs and Status().
const char* GoalKindName(GoalKind kind);
std::string Describe(const Goal& goal);

}  // namespace autopilot
