/*
 * Relays the play button's click to the level start signal, from registration until removal drops
 * the connection.
 */
#include "audio/PlayButtonMediator.h"

#include "platform/ioc/Injector.h"
#include "shared/Signals.h"

namespace audio {

void PlayButtonMediator::Inject(platform::ioc::Injector& in) { in(processLevelStartSignal); }

void PlayButtonMediator::OnRegister() {
  view->Init();
  connections.Listen(view->OnClickSignal, [this] {
    if (processLevelStartSignal) processLevelStartSignal->Dispatch();
  });
}

}  // namespace audio
