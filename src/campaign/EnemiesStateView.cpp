#include "campaign/EnemiesStateView.h"

#include <algorithm>

#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"

namespace campaign {

namespace {
platform::core::Transform* TransformOf(platform::core::GameObject* object) {
  return object ? &object->transform() : nullptr;
}
void RemoveMissing(std::vector<platform::core::GameObject*>& list) { std::erase(list, nullptr); }
}  // namespace

void EnemiesStateView::OnViewAwake() {
  // Lists edited by hand may hold broken references; the wave count must not include them,
  // since it decides when a saved state counts as won.
  RemoveMissing(attackWaveObjects);
  RemoveMissing(towerPoints);
  RemoveMissing(winHidingObjects);
  RemoveMissing(winShowingObjects);
  statePosition = transform().position();
}

platform::core::Transform* EnemiesStateView::StatePlane() const { return TransformOf(stateTransform); }

platform::core::Transform* EnemiesStateView::StateTransform() const { return &transform(); }

platform::core::Transform* EnemiesStateView::AttackingEnemies() const {
  return TransformOf(attackingEnemiesContainer);
}

void EnemiesStateView::SetStatePropsFrom(platform::core::GameObject* statesPropsContainer) {
  if (!statesPropsContainer || order < 0) return;
  platform::core::Transform& container = statesPropsContainer->transform();
  if (container.childCount() > order) stateProps = &container.GetChild(order);
}

void EnemiesStateView::ChangeToWinFloorMaterial(float) {}

void EnemiesStateView::ShowWinObjects(float) {
  for (platform::core::GameObject* object : winShowingObjects) object->SetActive(true);
}

void EnemiesStateView::HideEnemyObjects(float) {
  for (platform::core::GameObject* object : winHidingObjects) object->transform().SetLocalScale(glm::vec3(0.f));
}

void EnemiesStateView::Visit(platform::content::FieldVisitor& v) {
  v.Field("id", id);
  v.Field("order", order);
  // Designers author a float; the camp's spline follower works in doubles.
  float splinePosition = static_cast<float>(campSplinePosition);
  v.Field("campSplinePosition", splinePosition);
  if (v.IsLoading()) campSplinePosition = splinePosition;
  v.Field("winRewardAmount", winRewardAmount);
  v.Field("resetProgressOnWin", resetProgressOnWin);
  v.Field("enemyHpMultiplier", enemyHpMultiplier);
  v.Field("enemySpeedMultiplier", enemySpeedMultiplier);
  v.Field("stateTransform", stateTransform);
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
