// Plays a barrack's wave inside the state's attack. It joins the attack with the other
// barracks of the current state (kept in scene order in GameModel.EnemySpawningBarracks),
// starts when it is first in that list and the field is clear of attackers, puts every
// enemy its view announces on the field, and saves the progress once its wave is done.
// A barrack leaves the list as soon as its last stage is spawned, so the next barrack, or
// the state's flag, can follow the last death even while this one is still scaling away.
#pragma once

#include <glm/vec3.hpp>

#include "campaign/EnemyBarrackView.h"
#include "platform/ioc/Connection.h"
#include "platform/ioc/Connections.h"
#include "platform/ioc/MediatorOf.h"

namespace shared {
class PrefabsManager;
struct EnemyDeadSignal;
struct ForceWinLevelSignal;
struct ShowFlagDirectionSignal;
struct StartAttackSignal;
struct TryShowOfferPopupSignal;
struct WaveEnemySpawnedSignal;
struct WaveFinishedSignal;
}  // namespace shared
namespace platform::ioc {
class Injector;
}
namespace platform::routines {
class RoutineRunner;
}
namespace platform::tween {
class TweenManager;
}
namespace data {
class DataManager;
class EnemyOptions;
class IGameModel;
}  // namespace data
namespace analytics {
class EventsManager;
}

namespace campaign {

class EnemiesPool;
class IEnemy;
class IEnemyState;
class StatesManager;

class EnemyBarrackMediator : public platform::ioc::MediatorOf<EnemyBarrackView> {
 public:
  void Inject(platform::ioc::Injector& in);
  void OnRegister() override;
  void OnRemove() override;

  // Starts this barrack's wave; allowInter lets it open with the wave interstitial.
  void StartAttack(bool allowInter);

  // Where marchers join the enemy path: the barrack's projection on it.
  const glm::vec3& AttackPoint() const { return attackPoint; }
  // In the attack's barrack list and listening to deaths.
  bool HasJoined() const { return joined; }

 private:
  void JoinAttack();
  void SpawnEnemy(shared::EnemyType type);
  void ProcessStageStart();
  void ProcessWaveCleared();
  void ProcessStagesSpawned();
  void ProcessSpawningEnd();
  void ProcessForceWin();
  void ProcessDisabled();
  void ListenForAttack();
  // Sends the enemy to guard the flag or to march on the camp, as the current stage says.
  void GiveOrder(IEnemy& enemy, bool flagDefender);
  void LeaveBarracksList();
  bool IsFieldClear() const;
  IEnemyState* CurrentState() const;

  shared::PrefabsManager* prefabsManager = nullptr;
  data::EnemyOptions* enemyOptions = nullptr;
  StatesManager* statesManager = nullptr;
  data::IGameModel* gameModel = nullptr;
  EnemiesPool* enemiesPool = nullptr;
  data::DataManager* dataManager = nullptr;
  analytics::EventsManager* eventsManager = nullptr;
  shared::StartAttackSignal* startAttackSignal = nullptr;
  shared::EnemyDeadSignal* enemyDeadSignal = nullptr;
  shared::WaveEnemySpawnedSignal* waveEnemySpawnedSignal = nullptr;
  shared::WaveFinishedSignal* waveFinishedSignal = nullptr;
  shared::ForceWinLevelSignal* forceWinLevelSignal = nullptr;
  shared::ShowFlagDirectionSignal* showFlagDirectionSignal = nullptr;
  shared::TryShowOfferPopupSignal* tryShowOfferPopupSignal = nullptr;
  platform::tween::TweenManager* tweenManager = nullptr;
  platform::routines::RoutineRunner* routineRunner = nullptr;

  glm::vec3 attackPoint{0.f};
  bool joined = false;
  bool started = false;
  // `connections` holds the listeners for the attack, from registration (and from each time
  // the barrack is switched on again) until it is disabled; `lifecycle` those that must hear
  // it come back, until the view goes; `attack` those held from joining the attack until the
  // wave's end.
  platform::ioc::Connections lifecycle;
  platform::ioc::Connections attack;
  platform::ioc::Connection forceWin;
};

}  // namespace campaign
