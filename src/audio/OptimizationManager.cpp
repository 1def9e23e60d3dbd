/*
 * Switches the objects of the campaign states on and off by their distance from a reference point
 * and by their place in the campaign order. Init starts a routine that waits for play to begin and
 * then runs UpdateStates once a frame; each pass takes the point and the current state number once
 * and asks ShouldEnable about the states one by one. Inject must come before Init, which uses the
 * executor straight away.
 */
#include "audio/OptimizationManager.h"

#include <cstdlib>
#include <limits>
#include <vector>

#include <glm/geometric.hpp>

#include "campaign/IEnemyState.h"
#include "campaign/StatesManager.h"
#include "data/CommonOptions.h"
#include "data/IGameModel.h"
#include "data/OptimizationOptions.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ioc/Injector.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"
#include "platform/routines/Wait.h"
#include "shared/CoroutineExecutor.h"

namespace audio {

void OptimizationManager::Inject(platform::ioc::Injector& in) {
  in(gameModel);
  in(statesManager);
  in(commonOptions);
  in(coroutineExecutor);
  in(optimizationOptions);
  // Without physics the view ray hits nothing and distances are taken from the player.
  in.Optional(physics);
}

void OptimizationManager::Init() { coroutineExecutor->StartCoroutine(StatesRoutine()); }

platform::routines::Routine OptimizationManager::StatesRoutine() {
  data::IGameModel* model = gameModel;
  co_await platform::routines::WaitUntil([model] { return model->IsGameGoing(); });
  // It goes on when play stops again (a popup, the lose sequence): the map stays as it was seen.
  while (true) {
    UpdateStates();
    co_await platform::routines::WaitForNextFrame();
  }
}

// Without physics or a camera, or when the ray misses, the player's position is used, and without
// a player the world's origin.
glm::vec3 OptimizationManager::ReferencePoint() const {
  if (physics && commonOptions->MainCamera()) {
    const platform::core::Transform& camera = commonOptions->MainCamera()->transform();
    platform::physics::RaycastHit hit;
    if (physics->Raycast(camera.position(), camera.forward(), std::numeric_limits<float>::infinity(),
                         platform::physics::PhysicsWorld::AllLayers, hit))
      return hit.point;
  }
  platform::core::GameObject* player = commonOptions->PlayerObject();
  return player ? player->transform().position() : glm::vec3(0.f);
}

bool OptimizationManager::ShouldEnable(const campaign::IEnemyState& state, const glm::vec3& point,
                                       int currentEnemyStateNum) const {
  const glm::vec3 position = state.StatePosition();
  // Height is left out: a point 30 units straight above a state is at distance 0.
  const float distance = glm::length(glm::vec2(position.x - point.x, position.z - point.z));
  const int order = state.Order();
  // States behind the current one and states ahead of it have separate limits. The current one
  // fits neither comparison and relies on the count test below, where its difference is 0.
  const bool near = (order < currentEnemyStateNum && distance < optimizationOptions->WinStatesEnablingDistance) ||
                    (order > currentEnemyStateNum && distance < optimizationOptions->EnemyStatesEnablingDistance);
  // With a limit of 1 and current state 5, orders 4, 5 and 6 stay on at any distance.
  return near || std::abs(currentEnemyStateNum - order) <= optimizationOptions->AlwaysEnableMaxStatesCount;
}

void OptimizationManager::UpdateStates() {
  const glm::vec3 point = ReferencePoint();
  const int current = statesManager->CurrentEnemyStateNum();
  // The state the camp stands in keeps running however far the view is: its towers defend
  // the camp while the soldier is away.
  const std::vector<campaign::IState*> stops = statesManager->CampStops();
  // With no stops this is null and matches nothing, since null states are skipped in the loop.
  const campaign::IState* campState = stops.empty() ? nullptr : stops.back();
  for (campaign::IEnemyState* state : statesManager->States()) {
    platform::core::Transform* world = state ? state->StateTransform() : nullptr;
    if (!world) continue;
    const bool enabled = ShouldEnable(*state, point, current) || static_cast<campaign::IState*>(state) == campState;
    // The props are not compared on their own: they are set only when the state's object flips.
    if (world->gameObject().activeSelf() == enabled) continue;
    world->gameObject().SetActive(enabled);
    if (platform::core::Transform* props = state->StateProps()) props->gameObject().SetActive(enabled);
  }
}

}  // namespace audio
