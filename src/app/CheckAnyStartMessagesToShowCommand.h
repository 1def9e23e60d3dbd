// What may interrupt the player as the main scene starts: a player who has finished the
// first-play tutorial and reached the upgrade tutorial's state without finishing it (a
// restart in the middle of it) gets the upgrade tutorial again once no popup is up; and on
// the first start of the run (not after a lost state's reload), from the starter pack's
// state on, the featured offer may be presented once the game is going.
#pragma once

#include "platform/ioc/Command.h"
#include "platform/routines/Routine.h"

namespace shared {
class CoroutineExecutor;
struct GlobalConfigHelper;
struct ShowUpgradeTutorialWhenPossibleSignal;
struct TryShowOfferPopupSignal;
}  // namespace shared
namespace platform::ioc {
class Injector;
}
namespace data {
class DataManager;
class ICampaignProgress;
class IGameModel;
class RemoteConfigOptions;
}  // namespace data

namespace app {

class CheckAnyStartMessagesToShowCommand : public platform::ioc::Command {
 public:
  void Inject(platform::ioc::Injector& in);
  void Execute() override;

 private:
  platform::routines::Routine ShowStartMessagesRoutine();
  bool ShouldStartUpgradeTutorial() const;
  bool ShouldOfferOnEntering() const;

  data::DataManager* dataManager = nullptr;
  data::RemoteConfigOptions* remoteConfigOptions = nullptr;
  shared::CoroutineExecutor* coroutineExecutor = nullptr;
  data::ICampaignProgress* statesManager = nullptr;
  shared::ShowUpgradeTutorialWhenPossibleSignal* showUpgradeTutorialWhenPossibleSignal = nullptr;
  data::IGameModel* gameModel = nullptr;
  shared::GlobalConfigHelper* globalConfigHelper = nullptr;
  shared::TryShowOfferPopupSignal* tryShowOfferPopupSignal = nullptr;
};

}  // namespace app
