// Runs when the remote configuration has become ready within this context (the container
// bridge dispatches ProcessRemoteConfigInitedSignal once): applies what depends on remote
// values at that moment. The banner is switched on here once the ads manager exists.
#pragma once

#include "platform/ioc/Command.h"

namespace platform::ioc {
class Injector;
}

namespace data {

class RemoteConfigOptions;

class ProcessRemoteConfigInitedCommand : public platform::ioc::Command {
 public:
  void Inject(platform::ioc::Injector& in);
  void Execute() override;

 private:
  RemoteConfigOptions* remoteConfigOptions = nullptr;
};

}  // namespace data
