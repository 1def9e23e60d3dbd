#include "data/ProcessRemoteConfigInitedCommand.h"

#include <string>

#include "data/RemoteConfigOptions.h"
#include "platform/ioc/Injector.h"
#include "shared/Debugger.h"

namespace data {

void ProcessRemoteConfigInitedCommand::Inject(platform::ioc::Injector& in) { in(remoteConfigOptions); }

void ProcessRemoteConfigInitedCommand::Execute() {
  if (!remoteConfigOptions || !remoteConfigOptions->IsRemoteReady()) return;
  shared::Debugger::Log(std::string("ProcessRemoteConfigInitedCommand -> remote configuration ready; banner ") +
                        (remoteConfigOptions->EnableBanner() ? "on" : "off"));
}

}  // namespace data
