/*
 * Feeds a tower's target list from physics and death events. OnRegister makes this mediator the
 * range listener, starts the showing animation and subscribes to enemy deaths; from then on range
 * enter adds a living enemy to the view, while range exit or death removes it. OnRemove undoes
 * both the subscription and the listener.
 */
#include "player/towers/BaseTowerMediator.h"

#include "campaign/IEnemy.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/Injector.h"
#include "player/soldier/AttackRangeSensor.h"
#include "shared/Signals.h"

namespace player {

void BaseTowerMediator::Inject(platform::ioc::Injector& in) { in(enemyDeadSignal); }

void BaseTowerMediator::OnRegister() {
  if (!view) return;
  view->Init(this);
  view->PlayShowingAnimation();
  connections.Listen(enemyDeadSignal, [this](campaign::IEnemy* enemy) { view->RemoveEnemyInRange(enemy); });
}

void BaseTowerMediator::OnRemove() {
  connections.DisconnectAll();
  // Clear the listener only while it is still this mediator, so that one set by someone else since
  // is kept.
  if (view && view->triggerEventsSender && view->triggerEventsSender->Listener() == this)
    view->triggerEventsSender->SetListener(nullptr);
}

campaign::IEnemy* BaseTowerMediator::EnemyOf(platform::core::GameObject& other) {
  if (!other.CompareTag(EnemyTag)) return nullptr;
  // The collider may sit on a child of the enemy's root.
  auto* enemy = other.GetComponent<campaign::IEnemy>();
  if (!enemy) enemy = other.GetComponentInParent<campaign::IEnemy>();
  return enemy;
}

void BaseTowerMediator::OnRangeEnter(platform::core::GameObject& other) {
  campaign::IEnemy* enemy = EnemyOf(other);
  if (enemy && !enemy->IsDead()) view->AddEnemyInRange(enemy);
}

void BaseTowerMediator::OnRangeExit(platform::core::GameObject& other) {
  if (campaign::IEnemy* enemy = EnemyOf(other)) view->RemoveEnemyInRange(enemy);
}

}  // namespace player
