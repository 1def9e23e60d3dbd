/*
 * Gives a flame tower its own sound id at registration, after the base mediator has registered;
 * without a sounds service or a FlameTowerView the id is left as it was.
 */
#include "player/towers/FlameTowerMediator.h"

#include "platform/ioc/Injector.h"
#include "player/towers/FlameTowerView.h"
#include "shared/ISoundsService.h"

namespace player {

void FlameTowerMediator::Inject(platform::ioc::Injector& in) {
  BaseTowerMediator::Inject(in);
  // Scenes built for tests may have no sounds service.
  in.Optional(soundsManager);
}

void FlameTowerMediator::OnRegister() {
  BaseTowerMediator::OnRegister();
  auto* flame = dynamic_cast<FlameTowerView*>(view);
  if (flame && soundsManager)
    flame->SoundId =
        soundsManager->CreateUniqueSoundId(shared::SoundType::TurretFlameThrower, &flame->gameObject(), false);
}

}  // namespace player
