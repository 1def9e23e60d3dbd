// Runs the upgrade tutorial: on its start signal play stops and the overlay frames the HUD
// upgrade button; once the upgrade popup has loaded the frame moves to the popup's first
// weapon panel; the first weapon upgrade closes the overlay, resumes play and stores the
// tutorial as done, after which the mediator no longer listens for starts. It starts only
// once that first upgrade can be had (coins for it, or a video ready) and no popup is up:
// started on a player who can pay neither, play would stay stopped for ever.
#pragma once

#include <string>

#include "platform/ioc/Connection.h"
#include "platform/ioc/MediatorOf.h"
#include "platform/routines/RoutineHandle.h"
#include "tutorials/UpgradeTutorialEffectView.h"

namespace shared {
class IAdsManager;
class ICoinWallet;
class IViewsManager;
struct OnSceneViewLoadedSignal;
struct SceneViewInfo;
struct StartUpgradeTutorialSignal;
struct WeaponUpgradedSignal;
}  // namespace shared
namespace platform::ioc {
class Injector;
}
namespace platform::routines {
class RoutineRunner;
}
namespace data {
class DataManager;
class IGameModel;
class PlayerOptions;
}  // namespace data
namespace progression {
class StatsHelper;
}

namespace tutorials {

class UpgradeTutorialEffectMediator : public platform::ioc::MediatorOf<UpgradeTutorialEffectView> {
 public:
  void Inject(platform::ioc::Injector& in);
  void OnRegister() override;
  void OnRemove() override;

  int CurrentTutorialStage() const { return currentTutorialStage; }
  // The first weapon panel's upgrade can be bought now, for coins or a video.
  bool CanUpgradeFirstWeapon() const;

 private:
  void RequestStart();
  platform::routines::Routine StartWhenItCanEnd();
  void StartTutorialEffect();
  void ProcessViewLoaded(shared::SceneViewInfo* info);
  void ProcessWeaponUpgrade(const std::string& id);
  platform::routines::Routine MoveToPopup(shared::SceneViewInfo* info);

  data::IGameModel* gameModel = nullptr;
  data::DataManager* dataManager = nullptr;
  shared::StartUpgradeTutorialSignal* startUpgradeTutorialSignal = nullptr;
  shared::WeaponUpgradedSignal* weaponUpgradedSignal = nullptr;
  shared::OnSceneViewLoadedSignal* onSceneViewLoadedSignal = nullptr;
  platform::routines::RoutineRunner* routineRunner = nullptr;
  progression::StatsHelper* statsHelper = nullptr;
  data::PlayerOptions* playerOptions = nullptr;
  shared::ICoinWallet* wallet = nullptr;
  shared::IAdsManager* adsManager = nullptr;
  shared::IViewsManager* viewsManager = nullptr;

  platform::ioc::Connection startListener;
  platform::ioc::Connection viewLoadedListener;
  platform::ioc::Connection weaponListener;
  platform::routines::RoutineHandle pendingMove;
  platform::routines::RoutineHandle pendingStart;
  int currentTutorialStage = 0;
};

}  // namespace tutorials
