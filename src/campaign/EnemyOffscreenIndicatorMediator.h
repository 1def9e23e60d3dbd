// Keeps the enemy marker on the most advanced attacker: every frame, the live enemy of the
// attacking list with the greatest road position (the earlier one on a tie); none found, the
// marker has no target and hides.
#pragma once

#include <vector>

#include "campaign/EnemyOffscreenIndicatorView.h"
#include "platform/ioc/Mediator.h"

namespace data {
class IGameModel;
}

namespace platform::ioc {
class Injector;
}

namespace campaign {

class IEnemy;

class EnemyOffscreenIndicatorMediator : public platform::ioc::Mediator {
 public:
  EnemyOffscreenIndicatorView* view = nullptr;

  void Inject(platform::ioc::Injector& in);
  void OnRegister() override;
  void OnRemove() override;

  static IEnemy* MostAdvancedEnemy(const std::vector<IEnemy*>& enemies);
  IEnemy* CurrentEnemy() const { return currentEnemy; }

 private:
  void Track();

  data::IGameModel* gameModel = nullptr;
  IEnemy* currentEnemy = nullptr;
};

}  // namespace campaign
