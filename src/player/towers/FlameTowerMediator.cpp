#include "player/towers/FlameTowerMediator.h"

#include "player/towers/FlameTowerView.h"

namespace player {

void FlameTowerMediator::OnRegister() {
  BaseTowerMediator::OnRegister();
  // The unique TurretFlameThrower sound is created here once the sounds service exists; until
  // then the view keeps the "no sound" id.
  if (auto* flame = dynamic_cast<FlameTowerView*>(view)) flame->SoundId = -1;
}

}  // namespace player
