// Connects an enemy view to the rest of the game: on registration it initialises the view and
// listens to its attack start and death and to the kill-all order. It keeps the game model's
// list of attacking enemies, announces every death, and pays out experience and coins for
// the deaths that earn them. Base of every enemy mediator; each returns its own view.
#pragma once

#include "economy/SpawnCurrencyModel.h"
#include "data/SharedEnums.h"
#include "platform/ioc/Mediator.h"

namespace platform::ioc {
class Injector;
}
namespace app {
struct AddPlayerXpSignal;
struct EnemyDeadSignal;
struct KillAllEnemiesSignal;
struct SpawnCurrencySignal;
}  // namespace app
namespace data {
class IGameModel;
}

namespace campaign {

class BaseEnemyView;

class BaseEnemyMediator : public platform::ioc::Mediator {
 public:
  // The mediated view, whatever its class.
  virtual BaseEnemyView* BaseView() const = 0;

  void Inject(platform::ioc::Injector& in);
  void OnRegister() override;
  void OnRemove() override;

 protected:
  // On KillAllEnemiesSignal (the camp's revival): attackers die as tower kills, paid out.
  virtual void ProcessKillAll();
  // On the view's attack start: one more entry in the attacking list.
  virtual void ProcessStartAttack();
  virtual void ProcessDead(data::DamageSourceType sourceType);

  data::IGameModel* gameModel = nullptr;
  app::EnemyDeadSignal* enemyDeadSignal = nullptr;
  app::KillAllEnemiesSignal* killAllEnemiesSignal = nullptr;
  app::AddPlayerXpSignal* addPlayerXpSignal = nullptr;
  app::SpawnCurrencySignal* spawnCurrencySignal = nullptr;
  economy::SpawnCurrencyModel currencyModel;  // refilled for every pile
};

}  // namespace campaign
