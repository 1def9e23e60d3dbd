// Puts one pooled enemy on the field at a point, for enemies that spawn others as they die:
// it joins the current state's attackers, grows in from nothing and, when asked to, marches
// on the camp from the end of the frame (by then a freshly built enemy has its mediator).
#pragma once

#include "platform/ioc/Command.h"

namespace shared {
class CoroutineExecutor;
}  // namespace shared
namespace platform::ioc {
class Injector;
}
namespace platform::tween {
class TweenManager;
}
namespace data {
class EnemyOptions;
}

namespace campaign {

class EnemiesPool;
class StatesManager;
struct SpawnEnemyModel;

class SpawnEnemyCommand : public platform::ioc::Command {
 public:
  SpawnEnemyModel* Data = nullptr;

  void Inject(platform::ioc::Injector& in);
  void Execute() override;

 private:
  EnemiesPool* enemiesPool = nullptr;
  StatesManager* statesManager = nullptr;
  data::EnemyOptions* enemyOptions = nullptr;
  shared::CoroutineExecutor* coroutineExecutor = nullptr;
  platform::tween::TweenManager* tweens = nullptr;
};

}  // namespace campaign
