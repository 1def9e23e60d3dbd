#include "campaign/SpawnEnemyCommand.h"

#include "campaign/EnemiesPool.h"
#include "campaign/IEnemy.h"
#include "campaign/IEnemyState.h"
#include "campaign/SpawnEnemyModel.h"
#include "campaign/StatesManager.h"
#include "data/EnemyOptions.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/Injector.h"
#include "platform/routines/Wait.h"
#include "platform/tween/TweenManager.h"
#include "shared/CoroutineExecutor.h"

namespace campaign {

namespace {

using platform::core::GameObject;
using platform::core::WeakRef;

// The command ends before the frame does, so the order is kept by a routine of its own; an
// enemy that died or went away meanwhile gets none.
platform::routines::Routine AttackCampAtEndOfFrame(WeakRef<GameObject> object, IEnemy* enemy, glm::vec3 attackPoint) {
  co_await platform::routines::WaitForEndOfFrame();
  if (!object.Get() || enemy->IsDead()) co_return;
  enemy->StartAttackCamp(attackPoint, 0.f, 0.f, true);
}

}  // namespace

void SpawnEnemyCommand::Inject(platform::ioc::Injector& in) {
  // A pooled command: every field is refilled here.
  Data = nullptr;
  in(Data);
  in(enemiesPool);
  // Without a campaign (tests, tools) the enemy stays under the pool's container.
  in.Optional(statesManager);
  in(enemyOptions);
  in(coroutineExecutor);
  in(tweens);
}

void SpawnEnemyCommand::Execute() {
  if (!Data || !enemiesPool) return;
  IEnemy* enemy = enemiesPool->Take(Data->Type);
  if (!enemy) return;

  IEnemyState* state = statesManager ? statesManager->CurrentEnemyState() : nullptr;
  platform::core::Transform& body = enemy->EnemyTransform();
  body.SetParent(state ? state->AttackingEnemies() : nullptr, true);
  body.SetPosition(Data->SpawnPosition);
  const float scalingTime = enemyOptions ? enemyOptions->SpawnScalingTime : 0.f;
  if (tweens && scalingTime > 0) {
    body.SetLocalScale(glm::vec3(0.f));
    tweens->Scale(body, 1.f, scalingTime);
  } else {
    body.SetLocalScale(glm::vec3(1.f));
  }

  if (Data->AttackCamp && coroutineExecutor)
    coroutineExecutor->StartCoroutine(AttackCampAtEndOfFrame(&body.gameObject(), enemy, Data->AttackPoint));
}

}  // namespace campaign
