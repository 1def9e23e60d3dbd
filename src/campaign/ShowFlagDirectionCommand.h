// Points the hint arrow at the current state's flag once its capture zone opens (or a
// flag-defender stage starts). The command stays alive until the state is won: every bullet
// the soldier fires hides the arrow, which comes back after a pause in shooting of
// PlayerOptions.FlagArrowShootHidingTime. Bullets of towers and enemies leave it alone.
#pragma once

#include "platform/ioc/Command.h"
#include "platform/ioc/Connections.h"
#include "platform/routines/RoutineRunner.h"

namespace shared {
class CoroutineExecutor;
struct ProcessStateWinSignal;
struct SetHintDirectionSignal;
struct SpawnBulletModel;
struct SpawnBulletSignal;
}  // namespace shared
namespace platform::ioc {
class Injector;
}
namespace data {
class PlayerOptions;
}

namespace campaign {

class StatesManager;

class ShowFlagDirectionCommand : public platform::ioc::Command {
 public:
  void Inject(platform::ioc::Injector& in);
  void Execute() override;

 private:
  void ShowFlagDirection();
  void ProcessBulletSpawned(const shared::SpawnBulletModel* model);
  void Finish();
  platform::routines::Routine ShowDirectionArrowAfterPause();

  StatesManager* statesManager = nullptr;
  data::PlayerOptions* playerOptions = nullptr;
  shared::CoroutineExecutor* coroutineExecutor = nullptr;
  shared::SpawnBulletSignal* spawnBulletSignal = nullptr;
  shared::ProcessStateWinSignal* processStateWinSignal = nullptr;
  shared::SetHintDirectionSignal* setHintDirectionSignal = nullptr;

  platform::routines::RoutineHandle showDirectionArrowRoutine;
  platform::ioc::Connections listeners;
};

}  // namespace campaign
