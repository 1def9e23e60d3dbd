/*
 * Points the view at one enemy at a time: registering hooks Track to the view's late update, and
 * Track scans the attacking list and passes on a target only when the pick changes. Inject has to
 * come before the first late update, because Track uses gameModel unchecked.
 */
#include "campaign/EnemyOffscreenIndicatorMediator.h"

#include <limits>

#include "campaign/IEnemy.h"
#include "data/IGameModel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ioc/Injector.h"

namespace campaign {

void EnemyOffscreenIndicatorMediator::Inject(platform::ioc::Injector& in) { in(gameModel); }

void EnemyOffscreenIndicatorMediator::OnRegister() {
  view->Prepare(nullptr);
  view->onLateUpdate = [this] { Track(); };
}

// The callback captures this, so it must not outlive the registration.
void EnemyOffscreenIndicatorMediator::OnRemove() { view->onLateUpdate = nullptr; }

IEnemy* EnemyOffscreenIndicatorMediator::MostAdvancedEnemy(const std::vector<IEnemy*>& enemies) {
  IEnemy* found = nullptr;
  // Lies below even the lowest double, so an enemy that is off the path can still be picked.
  double best = -std::numeric_limits<double>::infinity();
  for (IEnemy* enemy : enemies) {
    if (!enemy || enemy->IsDead()) continue;
    const double p = enemy->SplinePosition();
    if (p > best) {
      best = p;
      found = enemy;
    }
  }
  return found;
}

void EnemyOffscreenIndicatorMediator::Track() {
  IEnemy* enemy = MostAdvancedEnemy(gameModel->AttackingEnemies());
  if (!enemy || enemy->IsDead()) {
    currentEnemy = nullptr;
    view->SetTarget(nullptr);
    return;
  }
  if (enemy == currentEnemy) return;
  currentEnemy = enemy;
  view->SetTarget(&enemy->EnemyTransform().gameObject());
}

}  // namespace campaign
