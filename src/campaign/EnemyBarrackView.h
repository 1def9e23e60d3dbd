// A barrack inside an enemy-held state: one wave of the state's attack, spawned stage after
// stage from its spawn point. Its mediator decides when it starts (one barrack at a time) and
// puts the enemies it announces on the field; the view runs the timing, then scales itself
// away and reports the end. The remote level data may rewrite its delay and stages.
#pragma once

#include <vector>

#include "campaign/IDebuggableEnemyBarrack.h"
#include "campaign/IEnemyBarrack.h"
#include "data/BarrackSpawnStage.h"
#include "platform/ioc/Signal.h"
#include "platform/ioc/View.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"
#include "platform/tween/Tween.h"

namespace shared {
struct WaveFinishedSignal;
struct WaveStartedSignal;
}  // namespace shared
namespace platform::anim {
class Animator;
}
namespace platform::content {
class ContentLoader;
}
namespace platform::ioc {
class Injector;
}
namespace platform::routines {
class RoutineRunner;
}
namespace platform::tween {
class TweenManager;
}
namespace data {
class RemoteConfigOptions;
}
namespace shared {
class IAdsManager;
}
namespace analytics {
class EventsManager;
}

namespace campaign {

class EnemyBarrackView : public platform::ioc::View, public IEnemyBarrack, public IDebuggableEnemyBarrack {
 public:
  static constexpr const char* WaveInterPlacement = "wave_started_inter";

  // Designer fields.
  std::vector<data::BarrackSpawnStage> spawnStages;
  float startDelay = 0;  // seconds between the wave's start and its first stage
  bool showInterOnStart = false;
  // Marchers join the enemy path from the spawn point instead of the barrack's projection on it.
  bool setSpawnPointAsAttack = false;
  platform::core::GameObject* spawnPoint = nullptr;
  platform::anim::Animator* animator = nullptr;  // trigger "OnSpawn" at each spawn
  float hidingTime = 0;
  // Shown to the designer only.
  int barrackTotalReward = 0;
  float barrackTotalXp = 0;

  // The view's own signals.
  platform::ioc::Signal<> OnSpawningEnd;       // hidden and deactivated after its wave
  platform::ioc::Signal<> OnStageStartSignal;  // a stage begins (CurrentStage() is that stage)
  platform::ioc::Signal<shared::EnemyType> OnSpawnSignal;
  // Every stage is spawned; from here on the barrack only scales away. The wave no longer
  // holds the attack back, so its mediator lets the next barrack (or the flag) follow.
  platform::ioc::Signal<> OnStagesSpawnedSignal;
  platform::ioc::Signal<> OnDisabledSignal;
  // Switched on again (its state comes back into view).
  platform::ioc::Signal<> OnEnabledSignal;
  // Asks the mediator to look again whether the field is clear for this barrack's wave.
  platform::ioc::Signal<> OnWaveClearCheckSignal;

  // By the context when the view registers.
  void Inject(platform::ioc::Injector& in);

  // Starts the wave: the optional interstitial, the wave signal, the start delay, the stages.
  void StartSpawning(bool allowInter);
  // Stops the wave where it is and hides the barrack.
  void StopSpawning();
  // Scales the barrack to zero over hidingTime, then deactivates it and sends OnSpawningEnd.
  void Hide();
  void RequestWaveClearCheck() { OnWaveClearCheckSignal.Dispatch(); }

  // The stage being spawned, or null outside the stages.
  const data::BarrackSpawnStage* CurrentStage() const;
  int CurrentStageIndex() const { return currentSpawningStage; }
  // Enemies of the whole wave, flag defenders included.
  int TotalCount() const;
  // Point where enemies appear (the barrack itself when no spawn point is set).
  platform::core::Transform& SpawnPointTransform() const;

  // Designer totals from the enemy templates of the stages' types (not used in play).
  void RecalculateTotalReward();
  void RecalculateTotalXp();
  float GetTotalXp();

  // IEnemyBarrack.
  bool IsSpawning() const override { return isSpawning; }
  platform::core::Transform& BarrackTransform() const override { return transform(); }

  // IDebuggableEnemyBarrack.
  float StartDelay() const override { return startDelay; }
  void SetStartDelay(float seconds) override { startDelay = seconds; }
  const std::vector<data::BarrackSpawnStage>& Stages() const override { return spawnStages; }
  // Stages that cannot be played as they are (see data::BarrackSpawnStage::Repair) are repaired,
  // each change logged with the barrack and the member.
  void SetStages(std::vector<data::BarrackSpawnStage> stages) override;
  const std::vector<data::BarrackSpawnStage>& SpawnStages() const { return spawnStages; }

  void OnViewAwake() override;
  void OnEnable() override { OnEnabledSignal.Dispatch(); }
  void OnDisable() override;
  void Visit(platform::content::FieldVisitor& v) override;

 private:
  void RepairStages();
  platform::routines::Routine SpawningRoutine(bool allowInter);
  void ShowWaveInter();
  // Sum over the stages of Count times a member of the stage type's template.
  float SumOverTemplates(const char* member) const;

  data::RemoteConfigOptions* remoteConfigOptions = nullptr;
  shared::IAdsManager* adsManager = nullptr;
  analytics::EventsManager* eventsManager = nullptr;
  shared::WaveStartedSignal* waveStartedSignal = nullptr;
  shared::WaveFinishedSignal* waveFinishedSignal = nullptr;
  platform::routines::RoutineRunner* routineRunner = nullptr;
  platform::tween::TweenManager* tweenManager = nullptr;
  platform::content::ContentLoader* contentLoader = nullptr;

  int currentSpawningStage = -1;
  bool isSpawning = false;
  int spawnHash = 0;
  platform::routines::RoutineHandle spawningRoutine;
  platform::tween::Tween hidingTween;
};

}  // namespace campaign
