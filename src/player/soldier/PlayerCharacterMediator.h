// Wires the soldier to the game: the touch signals drive its movement through the drag rule,
// the range sphere's trigger events fill its list of enemies in range, and the shared signals
// (enemy deaths, win and loss, hits, stat changes, revival, respawn, the next level) reach
// the view. On registration it also starts play (IsGameGoing) and places the soldier in the
// state where the camp stands.
#pragma once

#include "platform/ioc/MediatorOf.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"
#include "player/soldier/DragRule.h"
#include "player/soldier/IAttackRangeListener.h"
#include "player/soldier/PlayerCharacterView.h"

namespace shared {
class ISoundsService;
class IViewsManager;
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
}  // namespace shared
namespace platform::ioc {
class Injector;
}
namespace campaign {
class IEnemy;
class IEnemyState;
class StatesManager;
}  // namespace campaign
namespace platform::routines {
class RoutineRunner;
}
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
  platform::routines::Routine Footsteps();

  TouchManager* touchManager = nullptr;
  data::DataManager* dataManager = nullptr;
  campaign::StatesManager* statesManager = nullptr;
  data::IGameModel* gameModel = nullptr;
  data::CommonOptions* commonOptions = nullptr;
  data::PlayerOptions* playerOptions = nullptr;
  shared::OnTouchBeganSignal* touchBeganSignal = nullptr;
  shared::OnTouchMovedSignal* touchMovedSignal = nullptr;
  shared::OnTouchEndSignal* touchEndSignal = nullptr;
  shared::EnemyDeadSignal* enemyDeadSignal = nullptr;
  shared::StartStateWinEffectSignal* startStateWinEffectSignal = nullptr;
  shared::StartStateLoseEffectSignal* startStateLoseEffectSignal = nullptr;
  shared::OnPlayerAttackedSignal* onPlayerAttackedSignal = nullptr;
  shared::PlayerStatsUpdatedSignal* playerStatsUpdatedSignal = nullptr;
  shared::ReviveBaseSignal* reviveBaseSignal = nullptr;
  shared::RespawnPlayerSignal* respawnPlayerSignal = nullptr;
  shared::LevelPlayStartSignal* levelPlayStartSignal = nullptr;
  // The lose popup a death leads to, once the soldier's death delay has run out.
  shared::IViewsManager* viewsManager = nullptr;
  platform::routines::RoutineRunner* routineRunner = nullptr;
  platform::routines::RoutineHandle losePopupRoutine{};
  shared::ISoundsService* soundsManager = nullptr;
  int stepSoundId = -1;
  platform::routines::RoutineHandle footstepsRoutine{};

  DragRule drag;
};

}  // namespace player
