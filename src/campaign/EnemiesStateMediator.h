// Connects an enemy-held state to the campaign. On registration it restores the state from
// the save (untouched, partly done or won); while the state is the campaign's current one it
// starts the attack on StartAttackSignal, opens the flag once no attacker is alive and no
// barrack is left, and reports the win (AttackFinishedSignal, then the campaign's win
// processing) when the flag is captured. Other states ignore the attack and the deaths.
#pragma once

#include "campaign/EnemiesStateView.h"
#include "platform/ioc/Connection.h"
#include "platform/ioc/Connections.h"
#include "platform/ioc/MediatorOf.h"

namespace shared {
class ISoundsService;
struct AttackFinishedSignal;
struct EnemyDeadSignal;
struct FlagCapturingAllowedSignal;
struct OnEnemyUnfollowPlayerSignal;
struct ShowFlagDirectionSignal;
struct StartAttackSignal;
}  // namespace shared
namespace platform::ioc {
class Injector;
}
namespace platform::routines {
class RoutineRunner;
}
namespace data {
class DataManager;
class IGameModel;
}  // namespace data
namespace analytics {
class EventsManager;
}

namespace campaign {

class StatesManager;

class EnemiesStateMediator : public platform::ioc::MediatorOf<EnemiesStateView> {
 public:
  void Inject(platform::ioc::Injector& in);
  void OnRegister() override;
  void OnRemove() override;

  // This view is the campaign's current state.
  bool IsActiveState() const;
  bool IsRestored() const { return restored; }
  bool IsFlagOpened() const { return flagOpened; }

 private:
  // Untouched, partly done or won, as the state's own saved entry (found by its id) says.
  void RestoreFromSave();
  bool IsSaveReady() const;
  void ProcessStartAttack();
  void ProcessEnemyDead();
  void TryOpenFlag();
  void ProcessFlagCaptured();
  void ListenToBarracks();

  StatesManager* statesManager = nullptr;
  data::IGameModel* gameModel = nullptr;
  data::DataManager* dataManager = nullptr;
  shared::StartAttackSignal* startAttackSignal = nullptr;
  shared::EnemyDeadSignal* enemyDeadSignal = nullptr;
  shared::OnEnemyUnfollowPlayerSignal* onEnemyUnfollowPlayerSignal = nullptr;
  shared::AttackFinishedSignal* attackFinishedSignal = nullptr;
  shared::FlagCapturingAllowedSignal* flagCapturingAllowedSignal = nullptr;
  shared::ShowFlagDirectionSignal* showFlagDirectionSignal = nullptr;
  platform::routines::RoutineRunner* routineRunner = nullptr;
  shared::ISoundsService* soundsManager = nullptr;
  int flagSoundId = -1;
  analytics::EventsManager* eventsManager = nullptr;

  bool restored = false;
  bool flagOpened = false;
  platform::ioc::Connection flagCaptured;
};

}  // namespace campaign
