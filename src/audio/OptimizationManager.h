// Keeps the campaign map light: only the states near what the camera looks at, and those
// close to the current one in the campaign, stay enabled; the others neither draw nor run.
// The state the camp stands in always stays on. Checked every frame once play has started,
// with one ray cast and flags switched only when they change. (Currency pickups are spun in one loop by the currency
// pool.)
#pragma once

#include <glm/vec3.hpp>

#include "platform/routines/Routine.h"

namespace campaign {
class IEnemyState;
class StatesManager;
}  // namespace campaign
namespace data {
class CommonOptions;
class IGameModel;
class OptimizationOptions;
}  // namespace data
namespace platform::ioc {
class Injector;
}
namespace platform::physics {
class PhysicsWorld;
}
namespace shared {
class CoroutineExecutor;
}

namespace audio {

class OptimizationManager {
 public:
  void Inject(platform::ioc::Injector& in);
  // Starts the state enabling routine.
  void Init();
  // One pass over the states (what the routine does every frame).
  void UpdateStates();
  // The point distances are measured from: where the camera's view ray hits, else the player.
  glm::vec3 ReferencePoint() const;
  // Whether a state of this order should be enabled with the reference point at `point`.
  bool ShouldEnable(const campaign::IEnemyState& state, const glm::vec3& point, int currentEnemyStateNum) const;

 private:
  platform::routines::Routine StatesRoutine();

  data::IGameModel* gameModel = nullptr;
  campaign::StatesManager* statesManager = nullptr;
  data::CommonOptions* commonOptions = nullptr;
  shared::CoroutineExecutor* coroutineExecutor = nullptr;
  data::OptimizationOptions* optimizationOptions = nullptr;
  platform::physics::PhysicsWorld* physics = nullptr;
};

}  // namespace audio
