// Wires the soldier to the game: the touch signals drive its movement through the drag rule,
// the range sphere's trigger events fill its list of enemies in range, and the shared signals
// (enemy deaths, win and loss, hits, stat changes, revival, respawn, the next level) reach
// the view. On registration it also starts play (IsGameGoing) and places the soldier in the
// state where the camp stands.
#pragma once

#include "platform/ioc/MediatorOf.h"
#include "platform/routines/RoutineHandle.h"
#include "player/DragRule.h"
#include "player/IAttackRangeListener.h"
#include "player/PlayerCharacterView.h"

namespace platform::ioc {
class Injector;
}
namespace app {
struct EnemyDeadSignal;
struct LevelPlayStartSignal;
struct OnPlayerAttackedSignal;
struct OnTouchBeganSignal;
struct OnTouchEndSignal;
struct OnTouchMovedSignal;
struct PlayerStatsUpdatedSignal;
struct RespawnPlayerSignal;
struct ReviveBaseSignal;
struct StartStateLoseEffectSignal;
struct StartStateWinEffectSignal;
}  // namespace app
namespace campaign {
class IEnemy;
class IEnemyState;
class IStateEndPopups;
class StatesManager;
}  // namespace campaign
namespace data {
class CommonOptions;
class DataManager;
class IGameModel;
class PlayerOptions;
}  // namespace data

namespace player {

class TouchManager;

class PlayerCharacterMediator : public platform::ioc::MediatorOf<PlayerCharacterView>, public IAttackRangeListener {
 public:
  static constexpr const char* EnemyTag = "Enemy";

  void Inject(platform::ioc::Injector& in);
  void OnRegister() override;
  void OnRemove() override;

  // The range sphere.
  void OnRangeEnter(platform::core::GameObject& other) override;
  void OnRangeStay(platform::core::GameObject& other) override;
  void OnRangeExit(platform::core::GameObject& other) override;

  // Whether the finger is walking the soldier (it paces the walking sound).
  bool IsMoving() const { return drag.isMoving(); }
  float MovingTouchShift() const { return drag.movingTouchShift(); }

 private:
  void OnTouchMoved();
  void OnTouchEnd();
  void ProcessEnemyDead(campaign::IEnemy* enemy);
  void ProcessStateWin(campaign::IEnemyState* state);
  void ProcessStateLose();
  void ProcessPlayerAttacked(float amount, campaign::IEnemy* attacker);
  void ProcessPlayerStatsUpdated();
  void RevivePlayer();
  void RespawnPlayer();
  void ProcessStateStart();
  void SetLastStatePosition();
  static campaign::IEnemy* EnemyOf(platform::core::GameObject& other);

  TouchManager* touchManager = nullptr;
  data::DataManager* dataManager = nullptr;
  campaign::StatesManager* statesManager = nullptr;
  data::IGameModel* gameModel = nullptr;
  data::CommonOptions* commonOptions = nullptr;
  data::PlayerOptions* playerOptions = nullptr;
  app::OnTouchBeganSignal* touchBeganSignal = nullptr;
  app::OnTouchMovedSignal* touchMovedSignal = nullptr;
  app::OnTouchEndSignal* touchEndSignal = nullptr;
  app::EnemyDeadSignal* enemyDeadSignal = nullptr;
  app::StartStateWinEffectSignal* startStateWinEffectSignal = nullptr;
  app::StartStateLoseEffectSignal* startStateLoseEffectSignal = nullptr;
  app::OnPlayerAttackedSignal* onPlayerAttackedSignal = nullptr;
  app::PlayerStatsUpdatedSignal* playerStatsUpdatedSignal = nullptr;
  app::ReviveBaseSignal* reviveBaseSignal = nullptr;
  app::RespawnPlayerSignal* respawnPlayerSignal = nullptr;
  app::LevelPlayStartSignal* levelPlayStartSignal = nullptr;
  // The lose popup a death leads to, once the soldier's death delay has run out.
  campaign::IStateEndPopups* stateEndPopups = nullptr;
  platform::routines::RoutineHandle losePopupRoutine{};

  DragRule drag;
};

}  // namespace player
