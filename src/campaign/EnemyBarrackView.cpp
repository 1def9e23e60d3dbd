/*
 * Plays one wave as a coroutine on the routine runner and reports its progress through signals; no
 * enemy is created here, only announced by type. StartSpawning() launches the routine, which walks
 * the stages and ends in Hide(), and StopSpawning() cuts it short and goes to Hide() as well.
 * Either way OnSpawningEnd closes the wave. The stage list is also read outside play, to total the
 * rewards and experience held in the enemy templates.
 */
#include "campaign/EnemyBarrackView.h"

#include <nlohmann/json.hpp>

#include <string>

#include "analytics/EventsManager.h"
#include "data/RemoteConfigOptions.h"
#include "platform/anim/Animator.h"
#include "platform/content/ContentLoader.h"
#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/Injector.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/Wait.h"
#include "platform/sdk/IAnalytics.h"
#include "platform/tween/TweenManager.h"
#include "shared/Debugger.h"
#include "shared/IAdsManager.h"
#include "shared/PrefabsManager.h"
#include "shared/SaturatingMath.h"
#include "shared/Signals.h"

namespace campaign {

using platform::routines::Routine;
using platform::routines::WaitForSeconds;

void EnemyBarrackView::Inject(platform::ioc::Injector& in) {
  in(remoteConfigOptions);
  in(adsManager);
  in(eventsManager);
  in(waveStartedSignal);
  in(waveFinishedSignal);
  in(routineRunner);
  in(tweenManager);
  in(contentLoader);
}

void EnemyBarrackView::StartSpawning(bool allowInter) {
  spawnHash = platform::anim::Animator::StringToHash("OnSpawn");
  // A second start replaces the running wave, so two routines never advance the same stage index.
  if (routineRunner->IsRunning(spawningRoutine)) routineRunner->Stop(spawningRoutine);
  spawningRoutine = routineRunner->Start(this, SpawningRoutine(allowInter));
}

// OnStagesSpawnedSignal is not sent on this path, since the routine that would send it is gone; a
// listener learns of the end from OnSpawningEnd alone.
void EnemyBarrackView::StopSpawning() {
  routineRunner->Stop(spawningRoutine);
  spawningRoutine = {};
  isSpawning = false;
  Hide();
}

Routine EnemyBarrackView::SpawningRoutine(bool allowInter) {
  if (allowInter && showInterOnStart && remoteConfigOptions && remoteConfigOptions->EnableIntersOnWaveStart())
    ShowWaveInter();

  // Sent before the delay, so listeners get the countdown and the enemy total while the field is
  // still empty. IsSpawning() is true from the delay on.
  waveStartedSignal->Dispatch(startDelay, TotalCount());
  isSpawning = true;
  if (startDelay > 0) co_await WaitForSeconds(startDelay);

  eventsManager->LogWaveEvent(platform::sdk::ProgressionStatus::Start);
  // Set before the first OnStageStartSignal, whose listeners may ask for CurrentStage().
  currentSpawningStage = 0;
  // By index: the stage list may be rewritten between waits (remote data, debug panel).
  for (size_t s = 0; s < spawnStages.size(); ++s) {
    OnStageStartSignal.Dispatch();
    // A copy, because the list can be replaced during a wait and a reference into it would then
    // dangle. The running stage finishes with its old numbers.
    const data::BarrackSpawnStage stage = spawnStages[s];
    const float wait = stage.SpawnDelay();
    for (int n = 0; n < stage.Count; ++n) {
      // With Count 3 and a wait of 2 seconds, enemies come at 2, 4 and 6 seconds into the stage,
      // or at 0, 2 and 4 with SpawnFirstWithoutDelay.
      if (n > 0 || !stage.SpawnFirstWithoutDelay) co_await WaitForSeconds(wait);
      if (animator) animator->SetTrigger(spawnHash);
      OnSpawnSignal.Dispatch(stage.Type);
    }
    ++currentSpawningStage;
  }

  // Cleared before the signal, so its listeners already see this barrack as no longer spawning.
  isSpawning = false;
  OnStagesSpawnedSignal.Dispatch();
  Hide();
}

void EnemyBarrackView::ShowWaveInter() {
  // Delayed, so that the wave's start shows before the advertisement covers it.
  adsManager->ShowInter(WaveInterPlacement, true);
}

void EnemyBarrackView::Hide() {
  // Hide() can be called again while the barrack is still shrinking; the earlier tween is dropped
  // so that two don't drive the same scale.
  hidingTween.Kill();
  auto finish = [this] {
    gameObject().SetActive(false);
    OnSpawningEnd.Dispatch();
  };
  // Without a hiding time there is no tween, and OnSpawningEnd goes out before Hide() returns.
  if (hidingTime <= 0) {
    transform().SetLocalScale(glm::vec3(0.f));
    finish();
    return;
  }
  hidingTween = tweenManager->Scale(transform(), 0.f, hidingTime).OnComplete(finish);
}

const data::BarrackSpawnStage* EnemyBarrackView::CurrentStage() const {
  // The index is -1 before the first wave and equals the list's size after the last stage; both
  // give null. The pointer leads into the list, so it must not be kept across a SetStages() call.
  if (currentSpawningStage < 0 || currentSpawningStage >= static_cast<int>(spawnStages.size())) return nullptr;
  return &spawnStages[static_cast<size_t>(currentSpawningStage)];
}

int EnemyBarrackView::TotalCount() const {
  int total = 0;
  // Saturating, so that huge counts stop at the limit of int instead of overflowing.
  for (const data::BarrackSpawnStage& stage : spawnStages) total = shared::SaturatingAdd(total, stage.Count).value;
  return total;
}

platform::core::Transform& EnemyBarrackView::SpawnPointTransform() const {
  return spawnPoint ? spawnPoint->transform() : transform();
}

// Five enemies worth 10 and two worth 25 give 5 * 10 + 2 * 25 = 100. A stage whose template can't
// be loaded is logged and adds nothing, so the total may be partial.
float EnemyBarrackView::SumOverTemplates(const char* member) const {
  float total = 0;
  for (const data::BarrackSpawnStage& stage : spawnStages) {
    const std::string path = shared::PrefabsManager::PathOf(stage.Type);
    const auto document = path.empty() ? nullptr : contentLoader->LoadJson(path);
    if (!document) {
      shared::Debugger::LogError("EnemyBarrackView -> Can't load enemy template: " + path);
      continue;
    }
    // The enemy component is the root's component that carries the value.
    const auto components = document->find("components");
    if (components == document->end() || !components->is_array()) continue;
    for (const auto& component : *components) {
      const auto value = component.find(member);
      if (value != component.end() && value->is_number()) {
        total += static_cast<float>(stage.Count) * value->get<float>();
        break;
      }
    }
  }
  return total;
}

void EnemyBarrackView::RecalculateTotalReward() {
  // The sum is a float and may exceed int, where a plain cast would be undefined.
  barrackTotalReward = shared::SaturatingCast(SumOverTemplates("rewardAmount")).value;
}

void EnemyBarrackView::RecalculateTotalXp() { barrackTotalXp = SumOverTemplates("xpPoints"); }

float EnemyBarrackView::GetTotalXp() {
  RecalculateTotalXp();
  return barrackTotalXp;
}

void EnemyBarrackView::OnViewAwake() { RepairStages(); }

void EnemyBarrackView::SetStages(std::vector<data::BarrackSpawnStage> stages) {
  spawnStages = std::move(stages);
  RepairStages();
}

void EnemyBarrackView::RepairStages() {
  for (size_t i = 0; i < spawnStages.size(); ++i)
    for (const std::string& problem : spawnStages[i].Repair())
      shared::Debugger::LogError("EnemyBarrackView -> " + gameObject().PathInScene() + ": spawnStages[" +
                                 std::to_string(i) + "]." + problem);
}

void EnemyBarrackView::OnDisable() { OnDisabledSignal.Dispatch(); }

void EnemyBarrackView::Visit(platform::content::FieldVisitor& v) {
  v.Field("spawnStages", spawnStages);
  v.Field("startDelay", startDelay);
  v.Field("showInterOnStart", showInterOnStart);
  v.Field("setSpawnPointAsAttack", setSpawnPointAsAttack);
  v.Field("spawnPoint", spawnPoint);
  v.Field("animator", animator);
  v.Field("hidingTime", hidingTime);
  v.Field("barrackTotalReward", barrackTotalReward);
  v.Field("barrackTotalXp", barrackTotalXp);
}

}  // namespace campaign
