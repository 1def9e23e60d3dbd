/*
 * Carries level data records into the scene's enemy-held states and, separately, switches on
 * held-back objects. InitRemoteStateInfo finds the state in enemyStates, sets its numbers, clears
 * and rebuilds the first wave under its first wave object, then hands the schedules to the
 * barracks. It relies on enemyStates being filled beforehand, by CollectEnemiesStates or through
 * Visit, and on Inject having supplied the template loader when there are figures to pose. Update
 * works independently of the records: it polls for the loading scene and acts once.
 */
#include "campaign/RemoteInitializator.h"

#include <algorithm>
#include <string>

#include "campaign/EnemiesStateView.h"
#include "campaign/FakeEnemy.h"
#include "campaign/IDebuggableEnemyBarrack.h"
#include "data/StateRemoteInfo.h"
#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/ioc/Injector.h"
#include "shared/Debugger.h"
#include "shared/PrefabsManager.h"

namespace campaign {

using platform::core::GameObject;

void RemoteInitializator::Inject(platform::ioc::Injector& in) { in(prefabsManager); }

// Chooses only the template. PoseFirstWave still stores the record's own kind on the figure, so a
// kind posed with the default figure is not lost.
shared::FakeEnemyType RemoteInitializator::ToFakeEnemyType(shared::EnemyType type) {
  using shared::EnemyType;
  using shared::FakeEnemyType;
  switch (type) {
    case EnemyType::Default:
      return FakeEnemyType::Default;
    case EnemyType::Lvl_2:
      return FakeEnemyType::Lvl_2;
    case EnemyType::Lvl_3:
      return FakeEnemyType::Lvl_3;
    case EnemyType::Lvl_4:
      return FakeEnemyType::Lvl_4;
    case EnemyType::Lvl_5:
      return FakeEnemyType::Lvl_5;
    case EnemyType::Spider_Lvl_1:
      return FakeEnemyType::Spider_Lvl_1;
    case EnemyType::Spider_Lvl_2:
      return FakeEnemyType::Spider_Lvl_2;
    case EnemyType::Kami:
      return FakeEnemyType::Kami;
    default:
      return FakeEnemyType::Default;
  }
}

void RemoteInitializator::InitRemoteStateInfo(const data::StateRemoteInfo& info) {
  // Takes the first state whose id matches and skips null entries; a second state with the same id
  // would stay untouched.
  auto found =
      std::find_if(enemyStates.begin(), enemyStates.end(), [&](EnemiesStateView* s) { return s && s->id == info.Id; });
  if (found == enemyStates.end()) {
    shared::Debugger::LogError("RemoteInitializator -> No remote state data for Id: " + info.Id);
    return;
  }
  EnemiesStateView& state = **found;
  state.winRewardAmount = info.WinReward;
  state.enemyHpMultiplier = info.HpMultiplier;
  state.enemySpeedMultiplier = info.SpeedMultiplier;
  // The data replaces the scene's posed figures rather than adding to them, so the scene may
  // keep its own as the fallback for data that fails.
  ClearFirstWave(state);
  // Has to follow the clearing, which removes each child of the wave with a FakeEnemy and would
  // take the new figures too.
  PoseFirstWave(state, info);
  // A state that has collected its first wave already (it waits untouched for its attack)
  // must march the new figures, not the old ones.
  if (state.EnemiesCollected()) state.InitEnemies();
  ApplyBarracks(state, info);
}

void RemoteInitializator::ClearFirstWave(EnemiesStateView& state) {
  if (state.attackWaveObjects.empty()) return;
  platform::core::Transform& wave = state.attackWaveObjects.front()->transform();
  // The figures are gathered first and destroyed afterwards, because destroying inside the index
  // loop would shift the remaining children and skip some. Children without a FakeEnemy stay.
  std::vector<GameObject*> posed;
  for (int i = 0; i < wave.childCount(); ++i)
    if (GameObject& child = wave.GetChild(i).gameObject(); child.GetComponent<FakeEnemy>()) posed.push_back(&child);
  // At once: the state collects its figures again in this frame.
  for (GameObject* child : posed) world().DestroyImmediate(*child);
}

void RemoteInitializator::PoseFirstWave(EnemiesStateView& state, const data::StateRemoteInfo& info) {
  // A record without first-wave enemies therefore leaves the wave cleared, not with the scene's
  // own figures.
  if (info.FirstWaveEnemies.empty()) return;
  if (state.attackWaveObjects.empty()) {
    shared::Debugger::LogError("RemoteInitializator -> " + info.Id + " has no first wave object; " +
                               std::to_string(info.FirstWaveEnemies.size()) + " posed enemies left out");
    return;
  }
  if (!prefabsManager) {
    shared::Debugger::LogError("RemoteInitializator -> no template loader; the posed enemies of " + info.Id +
                               " are left out");
    return;
  }
  GameObject* wave = state.attackWaveObjects.front();
  for (const data::FakeEnemyRemoteInfo& entry : info.FirstWaveEnemies) {
    const shared::FakeEnemyType fakeType = ToFakeEnemyType(entry.Type);
    GameObject* posed = prefabsManager->Instantiate(prefabsManager->LoadPrefab(fakeType), &wave->transform());
    if (!posed) continue;  // the loader has logged the missing template
    // Position and rotation go back through the same transform properties that RemoteConfigurator
    // read them from, so a figure returns to where it was authored.
    posed->transform().SetPosition(entry.Position.ToVector());
    posed->transform().SetEulerAngles(entry.Rotation.ToVector());
    auto* fake = posed->GetComponent<FakeEnemy>();
    if (!fake) {
      shared::Debugger::LogError("RemoteInitializator -> the fake enemy template for type " +
                                 std::to_string(static_cast<int>(entry.Type)) + " has no FakeEnemy");
      continue;
    }
    // Set from the record, since the template may be the default one standing in for another kind.
    fake->Type = entry.Type;
    fake->OverrideValues = entry.OverrideValues;
    // The figure then keeps the values its template came with; the record's numbers are meaningful
    // only with the flag set.
    if (!entry.OverrideValues) continue;
    fake->HitPoints = entry.HitPoints;
    fake->XpPoints = entry.XpPoints;
    fake->DamageAmount = entry.DamageAmount;
    fake->DamageHitRadius = entry.DamageHitRadius;
    fake->RewardAmount = entry.RewardAmount;
    fake->HardDropChances = entry.HardDropChances;
    fake->MinMaxHardAmount = {entry.MinMaxHardAmount.X, entry.MinMaxHardAmount.Y};
    fake->PlayerAttackDamage = entry.PlayerAttackDamage;
    fake->MinMaxMovingSpeed = {entry.MinMaxMovingSpeed.X, entry.MinMaxMovingSpeed.Y};
    fake->UnfollowDistance = entry.UnfollowDistance;
  }
}

void RemoteInitializator::ApplyBarracks(EnemiesStateView& state, const data::StateRemoteInfo& info) {
  // An unset list means the data says nothing about barracks, so the scene's schedules stand. The
  // size limit matches the export, which writes the list only for more than one wave object.
  if (!info.StateBarracks || state.attackWaveObjects.size() < 2) return;
  size_t k = 0;
  for (GameObject* wave : state.attackWaveObjects) {
    auto* barrack = wave ? wave->GetComponent<IDebuggableEnemyBarrack>() : nullptr;
    if (!barrack) continue;
    // Records are used up in wave order, one per barrack. With barracks at waves 1, 2 and 3 and
    // two records, waves 1 and 2 take records 0 and 1, and wave 3 keeps its scene schedule.
    // Surplus records are ignored.
    if (k >= info.StateBarracks->size()) break;
    const data::BarrackRemoteInfo& entry = (*info.StateBarracks)[k++];
    barrack->SetStartDelay(entry.StartDelay);
    barrack->SetStages(entry.SpawnStages);
  }
}

std::vector<EnemiesStateView*> RemoteInitializator::StatesByOrder(const platform::core::Scene* scene) {
  std::vector<EnemiesStateView*> states;
  if (scene)
    for (const auto& root : scene->roots())
      for (EnemiesStateView* s : root->GetComponentsInChildren<EnemiesStateView>(true)) states.push_back(s);
  // The stable sort keeps states of equal order in the sequence they were found in the scene, so
  // the result is repeatable. A null scene gives an empty list.
  std::stable_sort(states.begin(), states.end(),
                   [](const EnemiesStateView* a, const EnemiesStateView* b) { return a->order < b->order; });
  return states;
}

void RemoteInitializator::CollectEnemiesStates() { enemyStates = StatesByOrder(gameObject().scene()); }

void RemoteInitializator::DestroyFakeEnemies() {
  // Works on the list as it stands, so states not yet collected keep their figures.
  for (EnemiesStateView* state : enemyStates)
    if (state) ClearFirstWave(*state);
}

void RemoteInitializator::Update() {
  if (activated) return;
  // Shown once the loading scene has gone (at once in a game started on the main scene).
  if (world().GetSceneByName(LoadingSceneName)) return;
  // Set once and not cleared here, so an object that other code switches off later is not switched
  // on again by the next frame.
  activated = true;
  for (GameObject* object : initActivatingObjects)
    if (object) object->SetActive(true);
}

void RemoteInitializator::Visit(platform::content::FieldVisitor& v) {
  v.Field("enemyStates", enemyStates);
  v.Field("initActivatingObjects", initActivatingObjects);
}

}  // namespace campaign
