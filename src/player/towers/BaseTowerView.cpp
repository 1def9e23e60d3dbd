/*
 * Runs a tower from growing in to shrinking away: it collects enemies, turns the gun and fires by
 * dispatching a spawn signal. Init attaches the range listener and starts the idle sweep, and
 * PlayShowingAnimation starts the growth. Update then steps scaling, targeting and sweep in that
 * order, with targeting held back until the showing time has run out. The enemy list is filled
 * through AddEnemyInRange and RemoveEnemyInRange, and a target is kept only while it is in that
 * list. One bullet model is reused from shot to shot, its target filled in just before the
 * dispatch.
 */
#include "player/towers/BaseTowerView.h"

#include <algorithm>
#include <cmath>

#include "campaign/EnemiesHelper.h"
#include "campaign/IEnemy.h"
#include "data/EnemyOptions.h"
#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ioc/Injector.h"
#include "platform/spline/SplinePath.h"
#include "player/soldier/Aiming.h"
#include "player/soldier/AttackRangeSensor.h"
#include "player/weapons/BulletView.h"
#include "shared/ISoundsService.h"
#include "shared/PrefabsManager.h"
#include "shared/Signals.h"

namespace player {

using platform::core::Transform;

void BaseTowerView::Inject(platform::ioc::Injector& in) {
  in(enemyOptions);
  // The flame tower fires no bullets, but every tower is wired the same.
  in(spawnBulletSignal);
  // Scenes built for tests may have no sounds service.
  in.Optional(soundsManager);
}

void BaseTowerView::Visit(platform::content::FieldVisitor& v) {
  v.Field("gun", gun);
  v.Field("firePoint", firePoint);
  v.Field("triggerEventsSender", triggerEventsSender);
  v.Field("idleRotationAngles", idleRotationAngles);
  v.Field("idleRotationSpeed", idleRotationSpeed);
  v.Field("aimingSpeed", aimingSpeed);
  v.Field("reloadTime", reloadTime);
  v.Field("towerTypeIcon", towerTypeIcon);
  v.Field("towerTypeBackIcon", towerTypeBackIcon);
  v.Field("bulletPrefab", bulletPrefab);
  v.Field("shootFx", shootFx);
  v.Field("AimingEpsilon", AimingEpsilon);
  v.Field("scalingTime", scalingTime);
  v.Field("showingAnimationTime", showingAnimationTime);
  v.Field("hidingAnimTime", hidingAnimTime);
}

void BaseTowerView::OnViewAwake() {
  // Created invisible; the tower point's mediation makes it grow in.
  transform().SetLocalScale(glm::vec3(0.f));
  // The old CustomDamage is passed back in, so a value set before Awake survives the rebuild.
  spawnBulletModel =
      shared::SpawnBulletModel(bulletPrefab, shootFx, nullptr, firePoint ? &firePoint->transform() : nullptr,
                               shared::DamageSourceType::Tower, spawnBulletModel.CustomDamage);
}

Transform& BaseTowerView::GunTransform() const { return gun ? gun->transform() : transform(); }

float BaseTowerView::Now() const { return world().time().time; }

void BaseTowerView::Init(IAttackRangeListener* listener) {
  if (triggerEventsSender) triggerEventsSender->SetListener(listener);
  // The fields may have been set after Awake (content or a test): refresh the model.
  spawnBulletModel.BulletPrefab = bulletPrefab;
  spawnBulletModel.FxPrefab = shootFx;
  spawnBulletModel.FirePosition = firePoint ? &firePoint->transform() : nullptr;
  // Must run before StartIdleAnimation, which takes the gun's current rotation as the start of the
  // first leg.
  InitIdleRotation();
  StartIdleAnimation();
}

void BaseTowerView::PlayShowingAnimation() {
  showing = true;
  showingTime = 0;
}

void BaseTowerView::Hide() {
  showing = false;
  isShown = false;
  StopIdleAnimation();
  hiding = true;
  hidingTime = 0;
  // Hiding may begin while the tower is still growing, so the shrink starts from the present
  // scale. One axis is enough because the scale is uniform.
  hidingFromScale = transform().localScale().x;
}

// Reads the damage from a temporary bullet. A bullet of 10 damage with 2 targets in sequence
// counts as 10 * (2 + 1) = 30. If no bullet or BulletView is found, damage keeps the caller's
// value, so callers set it first.
void BaseTowerView::InitStatsValuesFromPrefab(float& damage, float& fireRate, shared::PrefabsManager& prefabs) {
  if (const shared::PrefabTemplate prefab = prefabs.LoadPrefab(bulletPrefab)) {
    if (platform::core::GameObject* bullet = prefabs.Instantiate(prefab)) {
      if (auto* view = bullet->GetComponent<BulletView>())
        damage = view->AppliedDamage() * static_cast<float>(view->TargetsInSequence() + 1);
      world().DestroyImmediate(*bullet);
    }
  }
  // Shots per second: a reload of 0.5 s gives 2. A zero reload reports 0 instead of dividing by
  // zero.
  fireRate = reloadTime > 0 ? 1.f / reloadTime : 0.f;
}

float BaseTowerView::GetDPS(shared::PrefabsManager& prefabs) {
  float damage = 0, fireRate = 0;
  InitStatsValuesFromPrefab(damage, fireRate, prefabs);
  return damage * fireRate;
}

void BaseTowerView::AddEnemyInRange(campaign::IEnemy* enemy) {
  if (!enemy || enemy->IsDead()) return;
  if (std::find(enemiesInAttackRange.begin(), enemiesInAttackRange.end(), enemy) != enemiesInAttackRange.end()) return;
  enemiesInAttackRange.push_back(enemy);
}

void BaseTowerView::RemoveEnemyInRange(campaign::IEnemy* enemy) {
  auto it = std::find(enemiesInAttackRange.begin(), enemiesInAttackRange.end(), enemy);
  // The target is re-picked next frame, since it is no longer in the list.
  if (it != enemiesInAttackRange.end()) enemiesInAttackRange.erase(it);
}

void BaseTowerView::RemoveDeadEnemies() {
  // Each stored pointer is dereferenced here, so an enemy has to leave the list before its object
  // is destroyed.
  std::erase_if(enemiesInAttackRange, [](campaign::IEnemy* e) { return !e || e->IsDead(); });
}

// Centres the sweep on the horizontal direction from the gun to its projection on the enemy path,
// or on the gun's own forward when there is no path.
void BaseTowerView::InitIdleRotation() {
  Transform& g = GunTransform();
  const glm::vec3 gunPosition = g.position();
  glm::vec3 d = g.forward();
  if (enemyOptions && enemyOptions->EnemyPath) {
    if (auto* path = enemyOptions->EnemyPath->GetComponent<platform::spline::SplinePath>())
      d = path->Project(gunPosition).position - gunPosition;
  }
  d.y = 0;
  // A gun right above or on the path has no horizontal direction to normalize, so +Z stands in.
  if (glm::length(d) < 1e-4f) d = {0.f, 0.f, 1.f};
  g.SetForward(glm::normalize(d));
  const glm::quat look = g.rotation();
  const glm::vec3 up = look * glm::vec3(0.f, 1.f, 0.f);
  minIdleRotation = glm::angleAxis(glm::radians(-idleRotationAngles), up) * look;
  maxIdleRotation = glm::angleAxis(glm::radians(idleRotationAngles), up) * look;
  g.SetRotation(maxIdleRotation);
}

void BaseTowerView::StartIdleAnimation() {
  if (idleRunning) return;
  idleRunning = true;
  idleLeg = 0;
  idleLegTime = 0;
  idleLegFrom = GunTransform().rotation();
}

void BaseTowerView::StopIdleAnimation() { idleRunning = false; }

void BaseTowerView::StepIdleSweep(float dt) {
  if (!idleRunning) return;
  idleLegTime += dt;
  // Share of the leg done: 0.5 s into a 2 s leg gives 0.25. A zero duration ends the leg in one
  // step.
  const float t = idleRotationSpeed > 0 ? std::min(1.f, idleLegTime / idleRotationSpeed) : 1.f;
  const glm::quat& to = idleLeg == 0 ? minIdleRotation : maxIdleRotation;
  GunTransform().SetRotation(glm::slerp(idleLegFrom, to, t));
  if (t < 1.f) return;
  if (idleLeg == 0) {
    idleLeg = 1;
    idleLegTime = 0;
    idleLegFrom = minIdleRotation;
  } else {
    idleRunning = false;  // the next frame without a target starts another sweep
  }
}

void BaseTowerView::StepScaling(float dt) {
  if (hiding) {
    hidingTime += dt;
    const float t = hidingAnimTime > 0 ? std::min(1.f, hidingTime / hidingAnimTime) : 1.f;
    // From scale 0.5, halfway through the hiding time, this gives 0.25.
    transform().SetLocalScale(glm::vec3(hidingFromScale * (1.f - t)));
    if (t >= 1.f) {
      hiding = false;
      gameObject().SetActive(false);
    }
    return;
  }
  if (!showing) return;
  showingTime += dt;
  const float s = scalingTime > 0 ? std::min(1.f, showingTime / scalingTime) : 1.f;
  transform().SetLocalScale(glm::vec3(s));
  // Being shown depends on the longer animation time, not on full size: by default the scale
  // reaches 1 after 0.1 s, but targeting starts after 1.3 s.
  if (showingTime >= showingAnimationTime) {
    showing = false;
    isShown = true;
  }
}

void BaseTowerView::Update() { TowerUpdate(world().time().deltaTime); }

void BaseTowerView::TowerUpdate(float dt) {
  StepScaling(dt);
  if (hiding) return;
  if (isShown) StepTargeting(dt);
  // After the targeting, so that a gun that found a target this frame turns only by aiming.
  StepIdleSweep(dt);
}

void BaseTowerView::StepTargeting(float dt) {
  // Goes first so that a dead target drops out of the list and is replaced in the same frame.
  RemoveDeadEnemies();
  if (!enemiesInAttackRange.empty()) {
    StopIdleAnimation();
    // Keep the target while it is still in range; otherwise pick by the shared rule.
    if (!targetEnemy ||
        std::find(enemiesInAttackRange.begin(), enemiesInAttackRange.end(), targetEnemy) == enemiesInAttackRange.end())
      targetEnemy = campaign::EnemiesHelper::GetClosestEnemyToAttack(enemiesInAttackRange, GunTransform());
    if (targetEnemy) {
      Transform& g = GunTransform();
      targetDirection = targetEnemy->EnemyTransform().position() - g.position();
      if (glm::length(targetDirection) > 1e-5f) {
        // The turn is limited per frame: at 3 radians per second, a 0.02 s frame allows 0.06
        // radians.
        g.SetForward(Aiming::TurnTowards(g.forward(), targetDirection, dt * aimingSpeed));
        // Compares unit vectors by distance, so an epsilon of 0.1 lets the gun fire within about
        // 5.7 degrees of the target.
        if (glm::length(glm::normalize(g.forward()) - glm::normalize(targetDirection)) < AimingEpsilon) ProcessShoot();
      }
    }
  } else {
    targetEnemy = nullptr;
  }
  // Also covers a non-empty list from which no target was picked. A sweep already running is left
  // alone.
  if (!targetEnemy) StartIdleAnimation();
}

void BaseTowerView::ProcessShoot() {
  const float now = Now();
  // The wait counts from the last actual shot and the comparison is strict: with a 1 s reload and
  // a shot at 10.0, a frame at 11.0 still waits.
  if (!(reloadTime < now - lastShootTime)) return;
  spawnBulletModel.TargetEnemy = targetEnemy;
  spawnBulletSignal->Dispatch(&spawnBulletModel);
  lastShootTime = now;
  ++shotsFired;
  if (soundsManager) {
    if (const auto sound = ShotSound(bulletPrefab)) soundsManager->PlayByType(*sound, &gameObject());
  }
  // The "OnFire" animation joins here once towers get an animator.
}

std::optional<shared::SoundType> BaseTowerView::ShotSound(shared::BulletType bullet) {
  switch (bullet) {
    case shared::BulletType::CannonBullet_1:
      return shared::SoundType::TurretBasicShoot;
    // The top cannon stage fires the big cannon's sound too rather than none.
    case shared::BulletType::CannonBullet_2:
    case shared::BulletType::CannonBullet_3:
      return shared::SoundType::TurretAdvancedShoot;
    case shared::BulletType::TeslaBullet_0:
    case shared::BulletType::TeslaBullet_1:
    case shared::BulletType::TeslaBullet_2:
      return shared::SoundType::TurretTeslaShoot;
    default:
      return std::nullopt;
  }
}

}  // namespace player
