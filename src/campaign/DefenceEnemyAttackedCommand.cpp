/*
 * Gathers the colliders in a sphere around the attacked enemy, resolves each to its IEnemy and
 * hands that enemy the soldier's transform; the services must be injected before Execute, which
 * checks just the enemy and the soldier for null.
 */
#include "campaign/DefenceEnemyAttackedCommand.h"

#include "campaign/IEnemy.h"
#include "data/CommonOptions.h"
#include "data/EnemyOptions.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/Injector.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace campaign {

void DefenceEnemyAttackedCommand::Inject(platform::ioc::Injector& in) {
  in(AttackedEnemy);
  in(enemyOptions);
  in(commonOptions);
  in(physics);
}

void DefenceEnemyAttackedCommand::Execute() {
  if (!AttackedEnemy) return;
  platform::core::GameObject* player = commonOptions->PlayerObject();
  platform::core::Transform& attacked = AttackedEnemy->EnemyTransform();
  if (!player) return;
  const auto colliders =
      physics->OverlapSphere(attacked.position(), enemyOptions->AttackedHelpingRadius, EnemyLayerMask);
  // An enemy with several colliders in the sphere gets the call once per collider, and the
  // attacked one can be among them.
  for (platform::physics::Collider* collider : colliders) {
    if (!collider) continue;
    // Marchers and the dead ignore the call themselves.
    if (IEnemy* enemy = collider->gameObject().GetComponent<IEnemy>()) enemy->StartFollowPlayer(player->transform());
  }
}

}  // namespace campaign
