/*
 * Does the scene work of one enemy-held state, from its posed guards and waves to its look once
 * won. Broken references are dropped on waking, then Inject must come before Init, which passes on
 * the injected objects. From there the state either collects its posed fakes and later turns them
 * into pooled marchers when the attack starts, or hides its finished waves, or takes the won look
 * at once. The show, hide and recolour methods take a duration and treat zero or less as
 * immediate, so a restored win and a win in play share the same code.
 */
#include "campaign/EnemiesStateView.h"
#include "analytics/EventsManager.h"

#include <glm/geometric.hpp>

#include <algorithm>

#include "campaign/EnemiesPool.h"
#include "campaign/FakeEnemy.h"
#include "campaign/IEnemy.h"
#include "campaign/StateFlag.h"
#include "data/EnemyOptions.h"
#include "data/StatesOptions.h"
#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ioc/Injector.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/Wait.h"
#include "platform/sdk/IAnalytics.h"
#include "platform/spline/SplinePath.h"
#include "platform/tween/TweenManager.h"
#include "shared/Signals.h"

namespace campaign {

namespace {

using platform::core::GameObject;
using platform::core::WeakRef;
using platform::tween::Ease;

platform::core::Transform* TransformOf(GameObject* object) { return object ? &object->transform() : nullptr; }
// Erasing keeps the order of the remaining entries, which matters for waves because they are
// hidden by index.
void RemoveMissing(std::vector<GameObject*>& list) { std::erase(list, nullptr); }

// A pooled enemy gets its mediator only when it is first active; its march order then waits
// for the end of the frame, and is dropped if it died meanwhile.
platform::routines::Routine StartAttackCampAtEndOfFrame(WeakRef<GameObject> object, IEnemy* enemy, glm::vec3 point,
                                                        float offset, float delay) {
  co_await platform::routines::WaitForEndOfFrame();
  // The weak reference is tested first: if the object was destroyed during the wait, the enemy
  // pointer must not be touched.
  if (!object.Get() || enemy->IsDead()) co_return;
  enemy->StartAttackCamp(point, offset, delay, false);
}

}  // namespace

void EnemiesStateView::OnViewAwake() {
  // Lists edited by hand may hold broken references; the wave count must not include them,
  // since it decides when a saved state counts as won.
  RemoveMissing(attackWaveObjects);
  // The later loops over these lists dereference each entry without a null check, so they rely on
  // this cleanup.
  RemoveMissing(towerPoints);
  RemoveMissing(winHidingObjects);
  RemoveMissing(winShowingObjects);
  // Taken once here, so StatePosition keeps this value even if the flag or the state moves later.
  statePosition = flag ? flag->transform().position() : transform().position();
  for (GameObject* point : towerPoints) point->SetActive(false);
  for (GameObject* object : winShowingObjects) object->SetActive(false);
}

// StartAttack and the timed effects use the signal, pool, tween manager and routine runner without
// null checks, so this has to run before them. The two options objects are checked where they are
// used.
void EnemiesStateView::Inject(platform::ioc::Injector& in) {
  in(enemyOptions);
  in(statesOptions);
  in(enemiesPool);
  in(waveStartedSignal);
  in(eventsManager);
  in(tweenManager);
  in(routineRunner);
  in(materialLibrary);
}

platform::core::Transform* EnemiesStateView::StatePlane() const { return TransformOf(stateTransform); }

platform::core::Transform* EnemiesStateView::StateTransform() const { return &transform(); }

platform::core::Transform* EnemiesStateView::AttackingEnemies() const { return TransformOf(attackingEnemiesContainer); }

// The container needs more than order children: order 2 needs at least three and takes the third.
// With a negative order, no container or too few children, stateProps keeps its previous value.
void EnemiesStateView::SetStatePropsFrom(GameObject* statesPropsContainer) {
  if (!statesPropsContainer || order < 0) return;
  platform::core::Transform& container = statesPropsContainer->transform();
  if (container.childCount() > order) stateProps = &container.GetChild(order);
}

void EnemiesStateView::Init() {
  if (statesOptions) SetStatePropsFrom(statesOptions->PropsContainer);
  // The flag wakes up before any context exists; from here on its zone fades in and out.
  if (flag) flag->SetTweens(tweenManager);
}

// Clears both lists first, so it can run again after the first wave has been posed anew without
// keeping old pointers or duplicates.
void EnemiesStateView::InitEnemies() {
  enemiesCollected = true;
  defenceEnemies.clear();
  attackingFakeEnemies.clear();
  auto collect = [](GameObject* container, std::vector<FakeEnemy*>& into) {
    if (!container) return;
    platform::core::Transform& parent = container->transform();
    // Only direct children are examined; a fake nested deeper is not collected.
    for (int i = 0; i < parent.childCount(); ++i)
      if (auto* fake = parent.GetChild(i).gameObject().GetComponent<FakeEnemy>()) {
        // Done at collection, before StartAttack reads the type to pick an enemy from the pool.
        fake->RepairType();
        into.push_back(fake);
      }
  };
  collect(defenceEnemiesContainer, defenceEnemies);
  collect(firstWaveContainer, attackingFakeEnemies);
  const glm::vec3 from = attackPosition ? attackPosition->transform().position() : transform().position();
  // The sorted order becomes the marching order, because StartAttack raises the delay from one
  // fake to the next. Fakes at equal distance keep their order in the container.
  std::stable_sort(attackingFakeEnemies.begin(), attackingFakeEnemies.end(), [&from](FakeEnemy* a, FakeEnemy* b) {
    return glm::distance(a->transform().position(), from) < glm::distance(b->transform().position(), from);
  });
}

// With 2 waves done out of 4, entries 0 and 1 are hidden. Entry 0 is the first-wave container, so
// StartAttack then finds it inactive and sends no marchers. A count above the list size is
// clamped, and zero or less hides nothing.
void EnemiesStateView::SetAsPartlyDoneState(int doneWavesCount) {
  const int count = std::min(doneWavesCount, static_cast<int>(attackWaveObjects.size()));
  for (int i = 0; i < count; ++i) attackWaveObjects[static_cast<size_t>(i)]->SetActive(false);
}

void EnemiesStateView::SetAsCapturedState() {
  ChangeToWinFloorMaterial(0);
  if (flag) flag->SetCaptured();
  // The same offset that StartAttack animates, applied in one step.
  if (attackGates) attackGates->transform().Translate(glm::vec3(0.f, -gatesMovingOffsetY, 0.f));
  if (attackingEnemiesContainer) attackingEnemiesContainer->SetActive(false);
  if (defenceEnemiesContainer) defenceEnemiesContainer->SetActive(false);
  if (borderRenderer) borderRenderer->gameObject().SetActive(false);
  for (GameObject* point : towerPoints) point->SetActive(true);
  for (GameObject* wave : attackWaveObjects) wave->SetActive(false);
  ShowWinObjects(0);
  HideEnemyObjects(0);
}

glm::vec3 EnemiesStateView::AttackPoint() const {
  return attackPosition ? attackPosition->transform().position() : transform().position();
}

void EnemiesStateView::StartAttack() {
  // An inactive container means the first wave is already played; the tower points and gates below
  // are still handled.
  if (firstWaveContainer && firstWaveContainer->activeSelf()) {
    // Sent before the loop because the list is emptied afterwards. The number is that of collected
    // fakes, including any for which the pool returns no enemy.
    waveStartedSignal->Dispatch(0.f, static_cast<int>(attackingFakeEnemies.size()));
    eventsManager->LogWaveEvent(platform::sdk::ProgressionStatus::Start);
    platform::core::Random& random = world().random();
    const glm::vec3 point = AttackPoint();
    // The first marcher's delay equals the time the gates take to sink.
    float delay = gatesMovingTime;
    for (FakeEnemy* fake : attackingFakeEnemies) {
      const float offset = random.Range(minMaxSplineOffset.x, minMaxSplineOffset.y);
      IEnemy* enemy = enemiesPool->Take(fake->Type);
      if (enemy) {
        platform::core::Transform& body = enemy->EnemyTransform();
        // Marchers must sit under this container: the barracks treat it as empty only when no
        // attacker of the state is left.
        body.SetParent(AttackingEnemies(), true);
        body.SetPositionAndRotation(fake->transform().position(), fake->transform().rotation());
        // Has to happen while the fake still exists, as it is destroyed at the end of this pass.
        enemy->InitFromFakeEnemy(*fake);
        GameObject& object = body.gameObject();
        // Activation comes before the IsInited test, since a new enemy gets its mediator only once
        // active.
        object.SetActive(true);
        if (enemy->IsInited())
          enemy->StartAttackCamp(point, offset, delay, false);
        else
          routineRunner->Start(this, StartAttackCampAtEndOfFrame(&object, enemy, point, offset, delay));
      }
      fake->gameObject().SetActive(false);
      world().Destroy(fake->gameObject());
      // With gatesMovingTime 2 and attackRange 4 the delays are 2, 2.25, 2.5 and so on. At zero or
      // below, all marchers share the first delay. The step is added even when the pool gave no
      // enemy, which leaves a gap in the column.
      if (attackRange > 0) delay += 1.f / attackRange;
    }
    // The fakes are destroyed, so their pointers must not stay in the list.
    attackingFakeEnemies.clear();
    firstWaveContainer->SetActive(false);
  }
  SpawnTowerPoints();
  if (attackGates) {
    platform::core::Transform& gates = attackGates->transform();
    tweenManager->MoveY(gates, gates.position().y - gatesMovingOffsetY, gatesMovingTime);
  }
}

void EnemiesStateView::SpawnTowerPoints() {
  const float showingTime = statesOptions ? statesOptions->TowerPointShowingTime : 0.f;
  float delay = 0;
  for (GameObject* point : towerPoints) {
    platform::core::Transform& t = point->transform();
    // Read before the scale is zeroed, as it is the tween's target. Only x is kept, so a point is
    // expected to have a uniform scale.
    const float scale = t.localScale().x;
    point->SetActive(true);
    // Without a showing time the point simply appears at its authored scale.
    if (showingTime <= 0) continue;
    t.SetLocalScale(glm::vec3(0.f));
    tweenManager->Scale(t, scale, showingTime).SetEase(Ease::InOutBounce).SetDelay(delay);
    // Each point starts when the previous one ends: at 0.5 seconds each, the delays are 0, 0.5 and
    // 1.
    delay += showingTime;
  }
}

void EnemiesStateView::ProcessEnemyUnfollowPlayer(IEnemy& enemy) {
  // The enemy's own position is the fallback when there is no road or the road has no spline path.
  glm::vec3 point = enemy.EnemyTransform().position();
  GameObject* road = enemyOptions ? enemyOptions->EnemyPath : nullptr;
  if (auto* path = road ? road->GetComponent<platform::spline::SplinePath>() : nullptr)
    point = path->Project(point).position;
  const float offset = world().random().Range(minMaxSplineOffset.x, minMaxSplineOffset.y);
  enemy.StartAttackCamp(point, offset, 0.f, false);
}

void EnemiesStateView::RecolorFloor(platform::render::MeshRenderer& renderer, float changingTime) {
  platform::render::Material won = renderer.material();
  won.color = winFloorColor;
  won.shadowColor = winFloorShadowColor;
  if (changingTime <= 0) {
    renderer.SetMaterial(won);
    return;
  }
  // Each step blends from this fixed copy and not from the renderer's current material, so the
  // blend doesn't compound: at p 0.5 the colour is exactly halfway.
  const platform::render::Material from = renderer.material();
  platform::render::MeshRenderer* target = &renderer;
  // Shared by the tween's getter and setter, which are still called after this function has
  // returned.
  auto progress = std::make_shared<float>(0.f);
  tweenManager->To(
      target, [progress] { return *progress; },
      [target, from, won, progress](float p) {
        *progress = p;
        platform::render::Material m = from;
        m.color = glm::mix(from.color, won.color, p);
        m.shadowColor = glm::mix(from.shadowColor, won.shadowColor, p);
        target->SetMaterial(m);
      },
      1.f, changingTime);
}

void EnemiesStateView::ReplaceWonMaterials(GameObject& root) {
  if (!statesOptions) return;
  for (const data::WinLoseMaterialInfo& info : statesOptions->MaterialReplacingInfos) {
    // An entry with no material to look for is skipped.
    if (info.LoseMaterial.empty()) continue;
    materialLibrary->ReplaceInChildren(root, info.LoseMaterial, info.WinMaterial);
  }
}

// The duration reaches only the floor colours; material replacement takes none.
void EnemiesStateView::ChangeToWinFloorMaterial(float changingTime) {
  // Won materials first, so that the floor's own won colours, when it has a renderer set,
  // are the last word.
  if (stateTransform) ReplaceWonMaterials(*stateTransform);
  if (propsContainer) ReplaceWonMaterials(*propsContainer);
  if (stateProps) ReplaceWonMaterials(stateProps->gameObject());
  if (stateRenderer) {
    // Passing true includes inactive children, so hidden floor pieces are recoloured too.
    for (auto* renderer : stateRenderer->gameObject().GetComponentsInChildren<platform::render::MeshRenderer>(true))
      RecolorFloor(*renderer, changingTime);
  }
}

void EnemiesStateView::ShowWinObjects(float showingTime) {
  for (GameObject* object : winShowingObjects) {
    object->SetActive(true);
    if (showingTime <= 0) continue;
    platform::core::Transform& t = object->transform();
    const float scale = t.localScale().x;
    t.SetLocalScale(glm::vec3(0.f));
    tweenManager->Scale(t, scale, showingTime).SetEase(Ease::InOutSine);
  }
}

// Objects are shrunk to zero scale but stay active.
void EnemiesStateView::HideEnemyObjects(float hidingTime) {
  for (GameObject* object : winHidingObjects) {
    if (hidingTime <= 0) {
      object->transform().SetLocalScale(glm::vec3(0.f));
      continue;
    }
    tweenManager->Scale(object->transform(), 0.f, hidingTime).SetEase(Ease::InOutSine);
  }
}

void EnemiesStateView::Visit(platform::content::FieldVisitor& v) {
  v.Field("id", id);
  v.Field("order", order);
  // Designers author a float; the camp's spline follower works in doubles.
  float splinePosition = static_cast<float>(campSplinePosition);
  v.Field("campSplinePosition", splinePosition);
  // Written back only on loading. On any other visit the double would lose precision by passing
  // through the float, for example 0.1 becoming about 0.1000000015.
  if (v.IsLoading()) campSplinePosition = splinePosition;
  v.Field("winRewardAmount", winRewardAmount);
  v.Field("resetProgressOnWin", resetProgressOnWin);
  v.Field("enemyHpMultiplier", enemyHpMultiplier);
  v.Field("enemySpeedMultiplier", enemySpeedMultiplier);
  v.Field("stateRenderer", stateRenderer);
  v.Field("stateTransform", stateTransform);
  v.Field("borderRenderer", borderRenderer);
  v.Field("flag", flag);
  v.Field("winVirtualCamera", winVirtualCamera);
  v.Field("winFloorColor", winFloorColor);
  v.Field("winFloorShadowColor", winFloorShadowColor);
  v.Field("propsContainer", propsContainer);
  v.Field("attackWaveObjects", attackWaveObjects);
  v.Field("attackGates", attackGates);
  v.Field("attackPosition", attackPosition);
  v.Field("firstWaveContainer", firstWaveContainer);
  v.Field("attackingEnemiesContainer", attackingEnemiesContainer);
  v.Field("defenceEnemiesContainer", defenceEnemiesContainer);
  v.Field("changeCampPosition", changeCampPosition);
  v.Field("campTowerPointType", campTowerPointType);
  v.Field("towerPoints", towerPoints);
  v.Field("winHidingObjects", winHidingObjects);
  v.Field("winShowingObjects", winShowingObjects);
  v.Field("attackRange", attackRange);
  v.Field("minMaxSplineOffset", minMaxSplineOffset);
  v.Field("gatesMovingOffsetY", gatesMovingOffsetY);
  v.Field("gatesMovingTime", gatesMovingTime);
}

}  // namespace campaign
