// Reports the remote configuration's readiness into the context: once both the context has
// started and the configuration is ready, ProcessRemoteConfigInitedSignal is dispatched, once.
// A singleton of the context: whoever needs the bridge is injected with it (outside the
// container, GameApplication::mainContext() leads to it).
#pragma once

namespace shared {
class CoroutineExecutor;
struct ProcessRemoteConfigInitedSignal;
}  // namespace shared
namespace platform::ioc {
class Injector;
}
namespace platform::sdk {
class IRemoteConfig;
}

namespace app {

class ContainerBridge {
 public:
  ~ContainerBridge();
  void Inject(platform::ioc::Injector& in);
  void Init();

 private:
  void Dispatch();

  shared::CoroutineExecutor* coroutineExecutor = nullptr;
  shared::ProcessRemoteConfigInitedSignal* processRemoteConfigInitedSignal = nullptr;
  platform::sdk::IRemoteConfig* remoteConfig = nullptr;
  int readyListener = 0;
  bool dispatched = false;
};

}  // namespace app
