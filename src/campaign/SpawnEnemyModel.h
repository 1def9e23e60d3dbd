// A request to put one pooled enemy on the field at a point (sent by spiders as they die).
// With AttackCamp the enemy then marches on the camp, joining the enemy path from
// AttackPoint; the two-value form joins it from where it was spawned. Senders keep one
// record and refill it for every request.
#pragma once

#include <glm/vec3.hpp>

#include "shared/SharedEnums.h"

namespace campaign {

struct SpawnEnemyModel {
  shared::EnemyType Type = shared::EnemyType::Default;
  glm::vec3 SpawnPosition{0.f};
  glm::vec3 AttackPoint{0.f};
  bool AttackCamp = true;

  SpawnEnemyModel() = default;
  SpawnEnemyModel(shared::EnemyType type, const glm::vec3& spawnPosition, const glm::vec3& attackPoint, bool attackCamp)
      : Type(type), SpawnPosition(spawnPosition), AttackPoint(attackPoint), AttackCamp(attackCamp) {}
  SpawnEnemyModel(shared::EnemyType type, const glm::vec3& spawnPosition)
      : Type(type), SpawnPosition(spawnPosition), AttackPoint(spawnPosition), AttackCamp(true) {}
};

}  // namespace campaign
