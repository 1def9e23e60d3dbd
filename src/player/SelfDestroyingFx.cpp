/*
 * Starts the object's effect so that it plays and destroys itself when finished; an object without
 * one is logged and destroyed instead.
 */
#include "player/SelfDestroyingFx.h"

#include "app/Debugger.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "player/IFx.h"

namespace player {

void SelfDestroyingFx::Start() {
  if (IFx* fx = gameObject().GetComponent<IFx>()) {
    fx->PlayAndDestroyOnFinish();
    return;
  }
  app::Debugger::LogError("SelfDestroyingFx -> No effect component on: " + gameObject().name);
  world().Destroy(gameObject());
}

}  // namespace player
