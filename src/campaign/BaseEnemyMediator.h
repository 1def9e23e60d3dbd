// Connects an enemy view to the rest of the game: on registration it initialises the view and
// listens to its attack start and death and to the kill-all order. It keeps the game model's
// list of attacking enemies, announces every death, and pays out experience and coins for
// the deaths that earn them. Base of every enemy mediator; each returns its own view.
#pragma once

#include "platform/ioc/Mediator.h"
#include "shared/SharedEnums.h"
#include "shared/SpawnCurrencyModel.h"

namespace shared {
class ISoundsService;
struct AddPlayerXpSignal;
struct EnemyDeadSignal;
struct KillAllEnemiesSignal;
struct SpawnCurrencySignal;
}  // namespace shared
namespace platform::ioc {
class Injector;
}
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
  virtual void ProcessDead(shared::DamageSourceType sourceType);

  data::IGameModel* gameModel = nullptr;
  shared::EnemyDeadSignal* enemyDeadSignal = nullptr;
  shared::KillAllEnemiesSignal* killAllEnemiesSignal = nullptr;
  shared::AddPlayerXpSignal* addPlayerXpSignal = nullptr;
  shared::SpawnCurrencySignal* spawnCurrencySignal = nullptr;
  shared::ISoundsService* soundsManager = nullptr;
  shared::SpawnCurrencyModel currencyModel;  // refilled for every pile
};

}  // namespace campaign
