/*
 * Turns a spider's death into spawn requests for its children. ProcessDead sends them through
 * SpawnChildren before the base handling, unless the damage source is Camp; ProcessKillAll kills
 * with that source for this reason.
 */
#include "campaign/SpiderEnemyMediator.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/ioc/Injector.h"
#include "shared/Signals.h"

namespace campaign {

void SpiderEnemyMediator::Inject(platform::ioc::Injector& in) {
  BaseEnemyMediator::Inject(in);
  in(spawnEnemySignal);
}

// With (2, 4) the result is 2 or 3; (3, 3) gives 3 without a draw, and a negative minimum is
// raised to 0.
int SpiderEnemyMediator::ChildrenCount(glm::ivec2 range, platform::core::Random& random) {
  if (range.y <= range.x) return std::max(0, range.x);
  return std::max(0, random.Range(range.x, range.y));
}

void SpiderEnemyMediator::ProcessKillAll() {
  // The revive clears the field: a spider then dies without reward and without children.
  if (view->IsAttacking() && !view->IsDead()) view->ProcessDeath(shared::DamageSourceType::Camp);
}

void SpiderEnemyMediator::ProcessDead(shared::DamageSourceType sourceType) {
  if (sourceType != shared::DamageSourceType::Camp) SpawnChildren();
  BaseEnemyMediator::ProcessDead(sourceType);
}

void SpiderEnemyMediator::SpawnChildren() {
  platform::core::Random& random = view->random();
  const platform::core::Transform& t = view->EnemyTransform();
  const int n = ChildrenCount(view->SpawnOnDeadCount(), random);
  // Flattened so that children spawn level with the spider; a vertical forward leaves nothing to
  // normalize, so +Z replaces it.
  glm::vec3 forward = t.forward();
  forward.y = 0.f;
  forward = glm::length(forward) > 1e-5f ? glm::normalize(forward) : glm::vec3(0.f, 0.f, 1.f);
  for (int i = 0; i < n; ++i) {
    const float angle = glm::radians(random.Range(0.f, 360.f));
    const glm::vec3 direction = glm::angleAxis(angle, glm::vec3(0.f, 1.f, 0.f)) * forward;
    // This constructor also sets AttackPoint to the spawn position and AttackCamp to true.
    spawnModel = SpawnEnemyModel(view->SpawnType(), t.position() + direction);
    spawnEnemySignal->Dispatch(&spawnModel);
  }
}

}  // namespace campaign
