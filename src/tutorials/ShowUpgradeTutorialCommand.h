// Starts the upgrade tutorial once no dialog popup is queued or shown, so that it never
// opens under the win popup or an offer. The command stays alive until it has started it.
#pragma once

#include "platform/ioc/Command.h"
#include "platform/routines/Routine.h"

namespace shared {
class CoroutineExecutor;
class IViewsManager;
struct StartUpgradeTutorialSignal;
}  // namespace shared
namespace platform::ioc {
class Injector;
}

namespace tutorials {

class ShowUpgradeTutorialCommand : public platform::ioc::Command {
 public:
  void Inject(platform::ioc::Injector& in);
  void Execute() override;

 private:
  platform::routines::Routine WaitForPopupsAndStart();

  shared::IViewsManager* viewsManager = nullptr;
  shared::CoroutineExecutor* coroutineExecutor = nullptr;
  shared::StartUpgradeTutorialSignal* startUpgradeTutorialSignal = nullptr;
};

}  // namespace tutorials
