// A press of the play button dispatches the level start.
#pragma once

#include "audio/PlayButtonView.h"
#include "platform/ioc/Connections.h"
#include "platform/ioc/MediatorOf.h"

namespace platform::ioc {
class Injector;
}
namespace shared {
struct ProcessLevelStartSignal;
}

namespace audio {

class PlayButtonMediator : public platform::ioc::MediatorOf<PlayButtonView> {
 public:
  void Inject(platform::ioc::Injector& in);
  void OnRegister() override;
  void OnRemove() override { connections.DisconnectAll(); }

 private:
  shared::ProcessLevelStartSignal* processLevelStartSignal = nullptr;
  platform::ioc::Connections connections;
};

}  // namespace audio
