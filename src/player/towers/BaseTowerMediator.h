// Wires a tower to the game: starts it (range listener, idle sweep, growing in), fills its
// list of enemies in range from the range sphere's events (bodies tagged "Enemy" that are
// alive) and drops enemies from it when they die. TowerMediator and FlameTowerMediator
// are the bound mediators of the two tower kinds.
#pragma once

#include "platform/ioc/MediatorOf.h"
#include "player/soldier/IAttackRangeListener.h"
#include "player/towers/BaseTowerView.h"

namespace shared {
struct EnemyDeadSignal;
}  // namespace shared
namespace platform::ioc {
class Injector;
}

namespace player {

class BaseTowerMediator : public platform::ioc::MediatorOf<BaseTowerView>, public IAttackRangeListener {
 public:
  static constexpr const char* EnemyTag = "Enemy";

  void Inject(platform::ioc::Injector& in);
  void OnRegister() override;
  void OnRemove() override;

  void OnRangeEnter(platform::core::GameObject& other) override;
  void OnRangeStay(platform::core::GameObject&) override {}
  void OnRangeExit(platform::core::GameObject& other) override;

 private:
  static campaign::IEnemy* EnemyOf(platform::core::GameObject& other);

  shared::EnemyDeadSignal* enemyDeadSignal = nullptr;
};

}  // namespace player
