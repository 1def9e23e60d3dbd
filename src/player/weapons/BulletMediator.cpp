/*
 * Answers the bullet view's request for a next target by searching the attacking enemies. The
 * answer is given inside the signal's dispatch, because the view checks for it as soon as the
 * dispatch returns.
 */
#include "player/weapons/BulletMediator.h"

#include <algorithm>
#include <limits>

#include "campaign/IEnemy.h"
#include "data/IGameModel.h"
#include "platform/core/Transform.h"
#include "platform/ioc/Injector.h"

namespace player {

void BulletMediator::Inject(platform::ioc::Injector& in) { in(gameModel); }

void BulletMediator::OnRegister() {
  if (view) connections.Listen(view->OnFindNextTargetSignal, [this] { FindNextTarget(); });
}

void BulletMediator::OnRemove() { connections.DisconnectAll(); }

void BulletMediator::FindNextTarget() {
  if (!view) return;
  const glm::vec3 position = view->transform().position();
  const auto& hitBefore = view->PreviousTargets();
  campaign::IEnemy* next = nullptr;
  float nearest = std::numeric_limits<float>::max();
  if (gameModel) {
    for (campaign::IEnemy* enemy : gameModel->AttackingEnemies()) {
      if (!enemy || enemy->IsDead()) continue;
      // The enemy just hit is already in this list, as the view adds it before asking, so a bullet
      // cannot chain to it again.
      if (std::find(hitBefore.begin(), hitBefore.end(), enemy) != hitBefore.end()) continue;
      const float d = glm::distance(enemy->EnemyTransform().position(), position);
      // Strictly nearer: the earlier of two equally near enemies keeps the place.
      if (d < view->sequenceTargetsRadius && d < nearest) {
        nearest = d;
        next = enemy;
      }
    }
  }
  // Either call marks the request as answered, which keeps the view from releasing the bullet a
  // second time.
  if (next)
    view->ShootToTarget(next);
  else
    view->ReleaseToPool();
}

}  // namespace player
