// Runs the first-play tutorial with the hint arrow: a fresh game drops a pile of starting
// coins and points at it; the first banked coin moves the arrow to a tower point, a built
// tower to the attack point; the attack hides it (and stores the tutorial as done), the
// opened flag zone shows the flag, and the state win ends the tutorial. A restarted game
// resumes from the marks in the save's DoneTutorials.
#pragma once

#include <string>

#include "platform/ioc/Connection.h"
#include "platform/ioc/MediatorOf.h"
#include "platform/routines/RoutineHandle.h"
#include "shared/SharedEnums.h"
#include "shared/SpawnCurrencyModel.h"
#include "tutorials/BasicTutorialEffectView.h"

namespace shared {
struct FlagCapturingAllowedSignal;
struct OnCurrencyAmountUpdatedSignal;
struct ProcessStateWinSignal;
struct SetHintDirectionSignal;
struct SpawnCurrencySignal;
struct StartAttackSignal;
struct TowerUpgradedSignal;
}  // namespace shared
namespace platform::ioc {
class Injector;
}
namespace platform::routines {
class RoutineRunner;
}
namespace data {
class DataManager;
class PlayerOptions;
}  // namespace data
namespace economy {
class CurrencyManager;
}

namespace tutorials {

class BasicTutorialEffectMediator : public platform::ioc::MediatorOf<BasicTutorialEffectView> {
 public:
  // Index of the attack point in the view's targets: the flag follows it.
  static constexpr int AttackPointTargetNum = 2;

  void Inject(platform::ioc::Injector& in);
  void OnRegister() override;
  void OnRemove() override;

  // Points the arrow at the view's next target (hides it past the end of the list).
  void SetNextTargetDirection();
  // A tower has been built: the save holds one with a stage above 0.
  bool IsAllTutorialCoinsSpent() const;

 private:
  void ProcessCurrencyCollected(shared::CurrencyType type);
  void ProcessTowerUpgraded(const std::string& id);
  void ProcessStartAttack();
  void ProcessCapturingAllowed();
  void ProcessStateWin();

  void ListenToTowerUpgrades();
  void ListenToStartAttack();
  void StopListening();
  void CancelPendingDirection();
  bool IsTutorialDone(shared::TutorialType type) const;

  void ReportStepStarted(int step);
  void ReportStepCompleted();
  void ReportStepFailed();

  data::DataManager* dataManager = nullptr;
  economy::CurrencyManager* currencyManager = nullptr;
  data::PlayerOptions* playerOptions = nullptr;
  shared::OnCurrencyAmountUpdatedSignal* onCurrencyAmountUpdatedSignal = nullptr;
  shared::StartAttackSignal* startAttackSignal = nullptr;
  shared::ProcessStateWinSignal* processStateWinSignal = nullptr;
  shared::FlagCapturingAllowedSignal* flagCapturingAllowedSignal = nullptr;
  shared::SetHintDirectionSignal* setHintDirectionSignal = nullptr;
  shared::SpawnCurrencySignal* spawnCurrencySignal = nullptr;
  shared::TowerUpgradedSignal* towerUpgradedSignal = nullptr;
  platform::routines::RoutineRunner* routineRunner = nullptr;

  // One connection per signal, so that listening again never doubles a listener.
  platform::ioc::Connection currencyListener;
  platform::ioc::Connection towerListener;
  platform::ioc::Connection attackListener;
  platform::ioc::Connection capturingListener;
  platform::ioc::Connection winListener;

  platform::routines::RoutineHandle pendingDirection;
  shared::SpawnCurrencyModel spawnCurrencyModel;
};

}  // namespace tutorials
