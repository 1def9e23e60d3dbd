/*
 * Moves a projectile each frame and resolves what it hits. A launch picks one of two modes through
 * isDirectionMode, and Update runs that mode's step: homing ends in TargetReached, straight flight
 * in TargetReached, CampReached or a release at the end of its range. A homing bullet whose enemy
 * disappears switches to straight flight. After damage, effect and splash or push, ChainOrRelease
 * either ends the flight or asks for another target, which has to be answered while the signal is
 * still being dispatched.
 */
#include "player/weapons/BulletView.h"

#include <algorithm>
#include <cfloat>

#include "campaign/IEnemy.h"
#include "data/CommonOptions.h"
#include "data/IGameModel.h"
#include "platform/anim/ParticleEffect.h"
#include "platform/anim/TrailLine.h"
#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ioc/Injector.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "player/weapons/BulletsPool.h"
#include "shared/Debugger.h"
#include "shared/IHapticService.h"
#include "shared/ISoundsService.h"
#include "shared/Signals.h"

namespace player {

using campaign::IEnemy;
using shared::DamageSourceType;

void BulletView::Inject(platform::ioc::Injector& in) {
  in(gameModel);
  in(bulletsPool);
  in(commonOptions);
  in(onPlayerCampAttackedSignal);
  in(spawnDamageFxSignal);
  in(physics);
  // Scenes built for tests may have neither.
  in.Optional(soundsManager);
  in.Optional(hapticManager);
}

void BulletView::Visit(platform::content::FieldVisitor& v) {
  v.Field("trailFx", trailFx);
  v.Field("trailRenderer", trailRenderer);
  // "type" names the component in content files, so the pool key is authored as bulletType.
  v.Field("bulletType", type);
  v.Field("movingSpeed", movingSpeed);
  v.Field("appliedDamage", appliedDamage);
  v.Field("damagingDistance", damagingDistance);
  v.Field("minMaxDamageForce", minMaxDamageForce);
  v.Field("minMaxDamageRadius", minMaxDamageRadius);
  v.Field("damageEffect", damageEffect);
  v.Field("effectAmount", effectAmount);
  v.Field("effectDuration", effectDuration);
  v.Field("splashRadius", splashRadius);
  v.Field("targetsInSequence", targetsInSequence);
  v.Field("sequenceTargetsRadius", sequenceTargetsRadius);
  v.Field("lifeTimeDistance", lifeTimeDistance);
  v.Field("EnemyLayerMask", EnemyLayerMask);
}

// --- Launch ---------------------------------------------------------------------------

void BulletView::ShootToTarget(IEnemy* enemy) {
  // Being launched again is one of the two answers ChainOrRelease waits for; without this mark it
  // would release a bullet that has just been sent to its next enemy.
  nextTargetAnswered = true;
  isDirectionMode = false;
  launchPosition = transform().position();
  SetTarget(enemy);
  // Homing moves the bullet without turning it, so this facing lasts for the whole flight: FlyOn
  // continues along it and PushDeadBodies pushes along it.
  if (enemy) transform().SetForward(enemy->EnemyTransform().position() - transform().position());
  ClearTrail();
  if (trailFx) trailFx->Play(true);
}

void BulletView::ShootToDirection(const glm::vec3& direction) {
  isDirectionMode = true;
  shootPosition = launchPosition = transform().position();
  // A zero direction cannot be normalized, so the bullet keeps the facing it already has.
  if (glm::dot(direction, direction) > 0.f) transform().SetForward(glm::normalize(direction));
  ClearTrail();
  if (trailFx) trailFx->Play(true);
}

// Target, weak reference and flag must change together. The flag lets LiveTarget tell a target
// that never was a component, which is used as it is, from a component that has since been freed;
// both leave the reference empty.
void BulletView::SetTarget(IEnemy* enemy) {
  target = enemy;
  auto* component = dynamic_cast<platform::core::Component*>(enemy);
  targetComponent = component;
  targetIsComponent = component != nullptr;
}

void BulletView::ClearTrail() {
  if (trailFx) trailFx->Stop(true, platform::anim::ParticleEffect::StopBehavior::StopEmittingAndClear);
  if (trailRenderer) trailRenderer->Clear();
}

// Restores the designer damage over any SetCustomDamage value, so a custom damage has to be set
// after this call. Until one of the two has run, currentDamage is 0.
void BulletView::Reset() {
  SetTarget(nullptr);
  currentDamage = appliedDamage;
  previousTargets.clear();
  ClearTrail();
}

// Assumes that the whole chain lands: 10 damage, a reload of 0.5 seconds and 2 further targets
// give 2 * 10 * 3 = 60. Adding the 1 as an integer would overflow for INT_MAX.
float BulletView::GetDPS(float reloadTime) const {
  // In floating point: targetsInSequence comes from the bullet's template and may be INT_MAX.
  return 1.f / reloadTime * appliedDamage * (static_cast<float>(targetsInSequence) + 1.f);
}

// --- Flight ---------------------------------------------------------------------------

void BulletView::Update() {
  const float dt = time().deltaTime;
  if (isDirectionMode)
    UpdateDirectionMode(dt);
  else
    UpdateTargetMode(dt);
}

IEnemy* BulletView::LiveTarget() const {
  if (!target) return nullptr;
  if (!targetIsComponent) return target;
  // A freed enemy must not be touched; a pooled (inactive) one is no longer in play.
  platform::core::Component* component = targetComponent.Get();
  return component && component->gameObject().activeInHierarchy() ? target : nullptr;
}

void BulletView::UpdateTargetMode(float dt) {
  if (!target) return;
  IEnemy* enemy = LiveTarget();
  if (!enemy) {
    FlyOn();
    return;
  }
  const glm::vec3 p = enemy->EnemyTransform().position();
  const glm::vec3 position = transform().position();
  const glm::vec3 toTarget = p - position;
  const float distance = glm::length(toTarget);
  const float step = dt * movingSpeed;
  // The last step lands exactly on the enemy instead of overshooting: with 0.3 left and a step of
  // 0.4 the bullet stops at p. This branch also takes a distance of 0, which the other would
  // divide by.
  const glm::vec3 next = distance <= step ? p : position + toTarget / distance * step;
  transform().SetPosition(next);
  if (glm::distance(next, p) < damagingDistance) TargetReached();
}

void BulletView::FlyOn() {
  // The enemy left play (freed or back in its pool) before the bullet got there: the bullet
  // carries on along its launch direction like a straight shot from here.
  SetTarget(nullptr);
  isDirectionMode = true;
  // The bullet gets a full lifeTimeDistance from here, however far it has already homed;
  // launchPosition still holds the original start.
  shootPosition = transform().position();
}

void BulletView::UpdateDirectionMode(float dt) {
  // Range is tested before the move, so the final step may pass the limit: with a range of 10 and
  // a step of 0.4, a bullet at 9.9 still flies to 10.3 and can hit there, and the next update
  // releases it.
  if (glm::distance(transform().position(), shootPosition) >= lifeTimeDistance) {
    ReleaseToPool();
    return;
  }
  const glm::vec3 position = transform().position() + transform().forward() * (dt * movingSpeed);
  transform().SetPosition(position);

  if (sourceType != DamageSourceType::Enemy) {
    if (!gameModel) return;
    IEnemy* hit = nullptr;
    for (IEnemy* enemy : gameModel->AttackingEnemies()) {
      if (!enemy || enemy->IsDead()) continue;
      if (glm::distance(enemy->EnemyTransform().position(), position) < damagingDistance) {
        hit = enemy;
        break;
      }
    }
    // Handled after the loop because the hit may kill the enemy and change the list being walked.
    // The first match in list order is taken, not the nearest.
    if (hit) {
      SetTarget(hit);
      TargetReached();
    }
    return;
  }
  platform::core::GameObject* camp = commonOptions ? commonOptions->CampBody : nullptr;
  if (camp && glm::distance(camp->transform().position(), position) < lifeTimeDistance) CampReached();
}

// --- Hits -----------------------------------------------------------------------------

void BulletView::TargetReached() {
  IEnemy* enemy = target;
  if (!enemy) return;
  enemy->ApplyDamage(currentDamage, &transform(), sourceType);
  // The damage just dealt may have killed the enemy, and a dead one gets no effect.
  if (damageEffect != shared::DamageEffectType::None && !enemy->IsDead())
    enemy->ApplyEffect(damageEffect, effectAmount, effectDuration);

  if (splashRadius > FLT_MIN)
    Splash();
  else
    PushDeadBodies(random().Range(minMaxDamageRadius.x, minMaxDamageRadius.y));
  // Must stay last: it may clear the target, relaunch the bullet or hand it back to the pool, and
  // the steps above still need its target and position.
  ChainOrRelease();
}

void BulletView::Splash() {
  if (soundsManager) soundsManager->PlayByType(shared::SoundType::EnemySplashHit, &gameObject());
  const glm::vec3 position = transform().position();
  splashVictims.clear();
  if (gameModel) {
    for (IEnemy* enemy : gameModel->AttackingEnemies()) {
      // The target has already taken its direct hit, so it is left out here; the others take the
      // same full damage, with no falloff towards the edge.
      if (!enemy || enemy == target || enemy->IsDead()) continue;
      if (glm::distance(enemy->EnemyTransform().position(), position) < splashRadius) splashVictims.push_back(enemy);
    }
  }
  // Collected first: a death takes the enemy out of the list being walked.
  for (IEnemy* enemy : splashVictims) enemy->ApplyDamage(currentDamage, &transform(), sourceType);

  if (target) {
    // Listeners receive a pointer to this member, and the next explosion overwrites it.
    damageFxModel = shared::SpawnDamageFxModel(shared::PooledFxType::SplashExplosionFx, &transform(),
                                               &target->EnemyTransform(), 0.f);
    spawnDamageFxSignal->Dispatch(&damageFxModel);
  }
  PushDeadBodies(splashRadius);
}

void BulletView::PushDeadBodies(float radius) {
  // Also keeps the fade below from dividing by zero; a bullet with neither splash nor push radius
  // ends here.
  if (!(radius > 0.f)) return;
  const glm::vec3 position = transform().position();
  const glm::vec3 forward = transform().forward();
  for (platform::physics::Collider* shape :
       physics->OverlapSphere(position, radius, static_cast<uint32_t>(EnemyLayerMask))) {
    platform::physics::Rigidbody* body = shape->attachedRigidbody();
    // Living enemies are kinematic; only the limp parts of the dead fly off.
    if (!body || body->isKinematic()) continue;
    const float d = glm::distance(position, shape->transform().position());
    const float fade = std::clamp(1.f - d / radius, 0.f, 1.f);
    // The push falls from a third of y at the centre to x at the edge: with x = 3, y = 30 and a
    // radius of 4, a body at distance 0 gets 10, at 2 gets 6.5 and at 4 gets 3. A collider can
    // overlap the sphere with its origin outside it, and the clamp then holds the force at x.
    const float force = minMaxDamageForce.x + fade * (minMaxDamageForce.y / 3.f - minMaxDamageForce.x);
    body->AddForce(forward * force, platform::physics::ForceMode::Impulse);
  }
}

void BulletView::ChainOrRelease() {
  // previousTargets holds the hits before this one. With targetsInSequence at 2 the sizes seen are
  // 0, 1 and 2, so the third hit releases the bullet; with 0 the first one does.
  if (static_cast<int>(previousTargets.size()) >= targetsInSequence) {
    ReleaseToPool();
    return;
  }
  previousTargets.push_back(target);
  // Cleared before the dispatch, since ShootToTarget and ReleaseToPool set it from inside the
  // call. The check afterwards then releases only an unanswered bullet, never one already back in
  // its pool.
  nextTargetAnswered = false;
  OnFindNextTargetSignal.Dispatch();
  // Without a mediator nobody answers: the bullet must not stay parked on its last target.
  if (!nextTargetAnswered) ReleaseToPool();
}

void BulletView::CampReached() {
  // The camp takes appliedDamage, so a value from SetCustomDamage does not change this hit.
  onPlayerCampAttackedSignal->Dispatch(appliedDamage);
  platform::core::GameObject* camp = commonOptions ? commonOptions->CampBody : nullptr;
  if (camp) {
    damageFxModel =
        shared::SpawnDamageFxModel(shared::PooledFxType::SplashExplosionFx, &transform(), &camp->transform(), 0.f);
    spawnDamageFxSignal->Dispatch(&damageFxModel);
  }
  if (hapticManager) hapticManager->Vibrate(shared::HapticType::Warning);
  ReleaseToPool();
}

void BulletView::ReleaseToPool() {
  nextTargetAnswered = true;
  SetTarget(nullptr);
  if (bulletsPool) {
    bulletsPool->Release(type, *this);
    return;
  }
  // A bullet placed by hand has no pool to go back to: it just stops.
  shared::Debugger::LogError("BulletView -> No bullets pool to return to: " + gameObject().name);
  // With no target and direction mode off, Update leaves the bullet where it is if the object is
  // activated again without a launch.
  isDirectionMode = false;
  gameObject().SetActive(false);
}

}  // namespace player
