#include "player/fx/SelfDestroyingFx.h"

#include "shared/Debugger.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "shared/IFx.h"

namespace player {

void SelfDestroyingFx::Start() {
  if (shared::IFx* fx = gameObject().GetComponent<shared::IFx>()) {
    fx->PlayAndDestroyOnFinish();
    return;
  }
  shared::Debugger::LogError("SelfDestroyingFx -> No effect component on: " + gameObject().name);
  world().Destroy(gameObject());
}

}  // namespace player
