// Feeds the wave bar from the attack: the attack's start (with the waves the save has done),
// each wave's start and enemy count, every death, each finished wave, and the flag's capture;
// the bar hides while the shop is open.
#pragma once

#include "campaign/WavesProgress.h"
#include "campaign/WavesProgressBarView.h"
#include "platform/ioc/Mediator.h"

namespace shared {
struct AttackFinishedSignal;
struct EnemyDeadSignal;
struct HideShopPopupSignal;
struct ShowShopPopupSignal;
struct StartAttackSignal;
struct WaveEnemySpawnedSignal;
struct WaveFinishedSignal;
struct WaveStartedSignal;
}  // namespace shared
namespace data {
class DataManager;
}

namespace platform::ioc {
class Injector;
}

namespace campaign {

class StatesManager;

class WavesProgressBarMediator : public platform::ioc::Mediator {
 public:
  WavesProgressBarView* view = nullptr;

  void Inject(platform::ioc::Injector& in);
  void OnRegister() override;
  void OnRemove() override;

  const WavesProgress& Progress() const { return progress; }

 private:
  void ProcessStartAttack();
  void ProcessWaveStarted(float startDelay, int count);
  void ProcessEnemyDead();
  void ProcessWaveFinished();

  data::DataManager* dataManager = nullptr;
  StatesManager* statesManager = nullptr;
  shared::WaveFinishedSignal* waveFinishedSignal = nullptr;
  shared::WaveEnemySpawnedSignal* waveEnemySpawnedSignal = nullptr;
  shared::StartAttackSignal* startAttackSignal = nullptr;
  shared::WaveStartedSignal* waveStartedSignal = nullptr;
  shared::AttackFinishedSignal* attackFinishedSignal = nullptr;
  shared::EnemyDeadSignal* enemyDeadSignal = nullptr;
  shared::ShowShopPopupSignal* showShopPopupSignal = nullptr;
  shared::HideShopPopupSignal* hideShopPopupSignal = nullptr;
  WavesProgress progress;
};

}  // namespace campaign
