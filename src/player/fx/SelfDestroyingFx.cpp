/*
 * Lends a routine runner to a spawned copy, whose Start then lets the effect component beside it
 * play and time its own destruction.
 */
#include "player/fx/SelfDestroyingFx.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "shared/Debugger.h"
#include "shared/IFx.h"

namespace player {

void SelfDestroyingFx::Arm(platform::core::GameObject& copy, platform::routines::RoutineRunner& runner) {
  if (auto* self = copy.GetComponent<SelfDestroyingFx>()) self->runner = &runner;
}

void SelfDestroyingFx::Start() {
  shared::IFx* fx = gameObject().GetComponent<shared::IFx>();
  if (fx && runner) {
    fx->PlayAndDestroyOnFinish(*runner);
    return;
  }
  // Without an effect or a runner nothing would ever end this object, so it is logged and
  // destroyed at once.
  shared::Debugger::LogError(std::string("SelfDestroyingFx -> ") +
                             (fx ? "Not armed by its spawner: " : "No effect component on: ") + gameObject().name);
  world().Destroy(gameObject());
}

}  // namespace player
