/*
 * Reads the scene's states into plain records and writes them out as JSON. CollectEnemiesStates
 * fills EnemyStates, BuildStatesConfig turns that list into records, and CreateRemoteConfigJson
 * serialises them to storage, so the list must be filled first, by collecting or through Visit.
 * The records mirror what RemoteInitializator applies, so a field added on one side needs its
 * partner on the other.
 */
#include "campaign/RemoteConfigurator.h"

#include "campaign/EnemiesStateView.h"
#include "campaign/FakeEnemy.h"
#include "campaign/IDebuggableEnemyBarrack.h"
#include "campaign/RemoteInitializator.h"
#include "data/StatesConfigJson.h"
#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/storage/Storage.h"
#include "shared/Debugger.h"

namespace campaign {

using platform::core::GameObject;

namespace {

data::FakeEnemyRemoteInfo Describe(const FakeEnemy& fake) {
  data::FakeEnemyRemoteInfo e;
  e.Type = fake.Type;
  e.Position = data::SimpleVector3(fake.transform().position());
  e.Rotation = data::SimpleVector3(fake.transform().eulerAngles());
  e.OverrideValues = fake.OverrideValues;
  // Without overrides the remaining fields keep the record's defaults; PoseFirstWave likewise
  // ignores them when the flag is off.
  if (!fake.OverrideValues) return e;
  e.HitPoints = fake.HitPoints;
  e.XpPoints = fake.XpPoints;
  e.DamageAmount = fake.DamageAmount;
  e.DamageHitRadius = fake.DamageHitRadius;
  e.RewardAmount = fake.RewardAmount;
  e.HardDropChances = fake.HardDropChances;
  e.MinMaxHardAmount = data::SimpleVector2Int(fake.MinMaxHardAmount);
  e.PlayerAttackDamage = fake.PlayerAttackDamage;
  // The pair travels in the first two parts of a three-part vector; PoseFirstWave reads back only
  // X and Y, so the 0 is filler.
  e.MinMaxMovingSpeed = data::SimpleVector3(fake.MinMaxMovingSpeed.x, fake.MinMaxMovingSpeed.y, 0);
  e.UnfollowDistance = fake.UnfollowDistance;
  // AttackDistance is not carried by the data: it stays 0.
  return e;
}

}  // namespace

void RemoteConfigurator::CollectEnemiesStates() {
  EnemyStates = RemoteInitializator::StatesByOrder(gameObject().scene());
}

std::vector<data::StateRemoteInfo> RemoteConfigurator::BuildStatesConfig() const {
  std::vector<data::StateRemoteInfo> states;
  for (const EnemiesStateView* view : EnemyStates) {
    if (!view) continue;
    data::StateRemoteInfo info;
    info.Id = view->id;
    info.StateNumber = view->order;
    info.WinReward = view->winRewardAmount;
    info.HpMultiplier = view->enemyHpMultiplier;
    info.SpeedMultiplier = view->enemySpeedMultiplier;
    const std::vector<GameObject*>& waves = view->attackWaveObjects;
    if (!waves.empty() && waves.front()) {
      platform::core::Transform& first = waves.front()->transform();
      for (int i = 0; i < first.childCount(); ++i) {
        GameObject& child = first.GetChild(i).gameObject();
        // A figure switched off in the scene is left out of the document.
        if (!child.activeSelf()) continue;
        if (const auto* fake = child.GetComponent<FakeEnemy>()) info.FirstWaveEnemies.push_back(Describe(*fake));
      }
    }
    if (waves.size() > 1) {
      // The list is present, even if empty, as soon as there is a second wave object; with fewer
      // it stays unset, which ApplyBarracks takes as leaving the schedules alone.
      info.StateBarracks.emplace();
      // Waves without a barrack are skipped, so record k belongs to the k-th barrack found, not to
      // wave k. ApplyBarracks counts the same way.
      for (GameObject* wave : waves)
        if (const auto* barrack = wave ? wave->GetComponent<IDebuggableEnemyBarrack>() : nullptr)
          info.StateBarracks->push_back({barrack->StartDelay(), barrack->Stages()});
    }
    states.push_back(std::move(info));
  }
  return states;
}

std::string RemoteConfigurator::SavingPath(const std::string& fileName) {
  std::string path = SavingPathFormat;
  // The name "test" replaces the three characters {0} and gives a path ending in
  // RemoteConfigLevels_test.json; the format must keep its placeholder for the search to succeed.
  path.replace(path.find("{0}"), 3, fileName);
  return path;
}

bool RemoteConfigurator::CreateRemoteConfigJson(const std::string& fileName,
                                                platform::storage::Storage& storage) const {
  // The path is written as rooted in the data folder; the storage takes it relative.
  const std::string relative = SavingPath(fileName).substr(1);
  if (!storage.WriteText(relative, data::StatesConfigJson::Write(BuildStatesConfig()))) {
    shared::Debugger::LogError("RemoteConfigurator -> can't write " + storage.FullPath(relative).string());
    return false;
  }
  return true;
}

void RemoteConfigurator::Visit(platform::content::FieldVisitor& v) { v.Field("EnemyStates", EnemyStates); }

}  // namespace campaign
