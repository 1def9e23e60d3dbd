// Runs when the remote configuration has become ready within this context (the container
// bridge dispatches ProcessRemoteConfigInitedSignal once): applies what depends on remote
// values at that moment: the banner shows (when the remote switch and the no-ads item allow).
#pragma once

#include "platform/ioc/Command.h"

namespace platform::ioc {
class Injector;
}

namespace shared {
class IAdsManager;
}

namespace data {

class RemoteConfigOptions;

class ProcessRemoteConfigInitedCommand : public platform::ioc::Command {
 public:
  void Inject(platform::ioc::Injector& in);
  void Execute() override;

 private:
  RemoteConfigOptions* remoteConfigOptions = nullptr;
  shared::IAdsManager* adsManager = nullptr;
};

}  // namespace data
