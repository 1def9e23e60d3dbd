// The spider: an enemy that bursts into smaller enemies when it is shot dead. The view only
// carries how many children and of which kind; its mediator (SpiderEnemyMediator) spawns them.
#pragma once

#include <glm/vec2.hpp>

#include "campaign/BaseEnemyView.h"

namespace campaign {

class SpiderEnemyView : public BaseEnemyView {
 public:
  // Designer fields.
  glm::ivec2 spawnOnDeadCount{2, 4};  // children drawn from min … max − 1
  shared::EnemyType spawnType = shared::EnemyType::Default;
  float spawnRadius = 1;  // authored, not read: children always land one unit away

  void Visit(platform::content::FieldVisitor& v) override;

  glm::ivec2 SpawnOnDeadCount() const { return spawnOnDeadCount; }
  shared::EnemyType SpawnType() const { return spawnType; }
};

}  // namespace campaign
