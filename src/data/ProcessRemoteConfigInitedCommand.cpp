/*
 * Reacts once to the remote values being ready: Inject supplies the two services, then Execute
 * logs the banner switch and asks for the banner.
 */
#include "data/ProcessRemoteConfigInitedCommand.h"

#include <string>

#include "data/RemoteConfigOptions.h"
#include "platform/ioc/Injector.h"
#include "shared/Debugger.h"
#include "shared/IAdsManager.h"

namespace data {

void ProcessRemoteConfigInitedCommand::Inject(platform::ioc::Injector& in) {
  in(remoteConfigOptions);
  in(adsManager);
}

// ShowBanner is called whether the switch reads on or off; the ads manager is left to decide.
void ProcessRemoteConfigInitedCommand::Execute() {
  if (!remoteConfigOptions || !remoteConfigOptions->IsRemoteReady()) return;
  shared::Debugger::Log(std::string("ProcessRemoteConfigInitedCommand -> remote configuration ready; banner ") +
                        (remoteConfigOptions->EnableBanner() ? "on" : "off"));
  // The banner waits for the remote switch that may forbid it.
  adsManager->ShowBanner();
}

}  // namespace data
