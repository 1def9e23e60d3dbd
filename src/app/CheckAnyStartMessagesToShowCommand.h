// What may interrupt the player as the main scene starts. Today: a player who has finished
// the first-play tutorial and reached the upgrade tutorial's state without finishing it (a
// restart in the middle of it) gets the upgrade tutorial again once no popup is up.
#pragma once

#include "platform/ioc/Command.h"
#include "platform/routines/Routine.h"

namespace shared {
class CoroutineExecutor;
struct ShowUpgradeTutorialWhenPossibleSignal;
}  // namespace shared
namespace platform::ioc {
class Injector;
}
namespace data {
class DataManager;
class RemoteConfigOptions;
}  // namespace data
namespace campaign {
class StatesManager;
}

namespace app {

class CheckAnyStartMessagesToShowCommand : public platform::ioc::Command {
 public:
  void Inject(platform::ioc::Injector& in);
  void Execute() override;

 private:
  platform::routines::Routine ShowStartMessagesRoutine();
  bool ShouldStartUpgradeTutorial() const;

  data::DataManager* dataManager = nullptr;
  data::RemoteConfigOptions* remoteConfigOptions = nullptr;
  shared::CoroutineExecutor* coroutineExecutor = nullptr;
  campaign::StatesManager* statesManager = nullptr;
  shared::ShowUpgradeTutorialWhenPossibleSignal* showUpgradeTutorialWhenPossibleSignal = nullptr;
};

}  // namespace app
